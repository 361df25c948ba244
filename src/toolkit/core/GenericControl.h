#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Win32.h"
#include "toolkit/core/CommandId.h"
#include "toolkit/core/ContextMenuProvider.h"
#include "toolkit/core/Layout.h"
#include "toolkit/core/WeakRef.h"
#include "toolkit/draw/Color.h"
#include "toolkit/draw/TextStyle.h"

namespace vx {

class CGenericDialog;
class ControlDraw;

// The kind of native window that a control lives in.
struct ControlWindowClass {
    const wchar_t* name;
    DWORD style;
    DWORD extendedStyle;
};

inline constexpr ControlWindowClass kButtonWindowClass{L"BUTTON", BS_OWNERDRAW, 0};
// Lets the mouse through to the dialog's window, so it never turns hot and never takes the focus.
inline constexpr ControlWindowClass kStaticWindowClass{L"STATIC", SS_OWNERDRAW, 0};
inline constexpr ControlWindowClass kEditWindowClass{L"EDIT", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                                                     WS_EX_CLIENTEDGE};

// The base of every element of the user interface: a node of the control tree with a rectangle, a caption,
// perhaps a native window, and the hooks through which its dialog delivers events.
//
// A control's constructor takes its parent first, so that a tree is built with Add:
//
//     auto& help = group.Add<CPushButton>(caption);
//     help.SetPreferredSize(44, 23).SetMargin(2).SetCommandId(CommandId::Help);
//
// Any hook may end up deleting the control or closing its dialog. Call out last, or hold a TWeakRef.
class CGenericControl : public CWeakTarget {
public:
    // Does not join the parent's children: Add does that. A part that its owner keeps by value has a
    // parent too.
    explicit CGenericControl(CGenericControl* parent, std::wstring_view caption = {});
    virtual ~CGenericControl();

    // ---- The tree

    // Makes a T(this, args...) and appends it. Siblings that its constructor adds come before it.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return AddChild(std::make_unique<T>(this, std::forward<Args>(args)...));
    }
    // The child must have been constructed with this control as its parent.
    template <typename T>
    T& AddChild(std::unique_ptr<T> child) {
        return InsertChild(GetChildCount(), std::move(child));
    }
    // An index past the end appends.
    template <typename T>
    T& InsertChild(int index, std::unique_ptr<T> child) {
        T& added = *child;
        Adopt(index, std::move(child));
        return added;
    }
    // False when there is no child at the index.
    bool DeleteChild(int index);
    // Null when there is no child at the index.
    CGenericControl* GetChild(int index) const;
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    const std::vector<std::unique_ptr<CGenericControl>>& GetChildren() const { return m_children; }

    // Null for a dialog.
    CGenericControl* GetParent() const { return m_parent; }
    // The root of the tree; a dialog answers itself. Known from construction to destruction.
    CGenericDialog* GetDialog() const { return m_dialog; }

    // ---- What the layout reads. The setters chain.

    const Placement& GetPlacement() const { return m_placement; }
    int GetWidth() const { return m_placement.size.width; }
    int GetHeight() const { return m_placement.size.height; }
    int GetMargin() const { return m_placement.margin; }
    const Insets& GetInsets() const { return m_placement.insets; }
    // The size that the layout gives the control: the preferred one unless it depends on the content.
    virtual int GetLayoutWidth() const { return GetWidth(); }
    virtual int GetLayoutHeight() const { return GetHeight(); }

    CGenericControl& SetWidth(int width) { return Set(m_placement.size.width, width); }
    CGenericControl& SetHeight(int height) { return Set(m_placement.size.height, height); }
    CGenericControl& SetPreferredSize(int width, int height) { return SetWidth(width).SetHeight(height); }
    CGenericControl& SetHorzAlign(Align align) { return Set(m_placement.horizontal, align); }
    CGenericControl& SetVertAlign(Align align) { return Set(m_placement.vertical, align); }
    CGenericControl& SetAlign(Align horz, Align vert) { return SetHorzAlign(horz).SetVertAlign(vert); }
    CGenericControl& SetMargin(int margin) { return Set(m_placement.margin, margin); }
    CGenericControl& SetInsets(const Insets& insets) { return Set(m_placement.insets, insets); }
    CGenericControl& SetLeftInset(int inset) { return Set(m_placement.insets.left, inset); }
    CGenericControl& SetTopInset(int inset) { return Set(m_placement.insets.top, inset); }
    CGenericControl& SetBottomInset(int inset) { return Set(m_placement.insets.bottom, inset); }

    // The layout skips an excluded control and all that it holds, and SetRect leaves their windows alone.
    void SetExcluded(bool excluded) { m_excluded = excluded; }
    bool IsExcluded() const;

    // ---- Geometry

    // In the client coordinates of the dialog, however deeply the control is nested. Only a part that its
    // owner paints is placed in the owner's coordinates, and a dialog in the screen's.
    const Rect& GetRect() const { return m_rect; }
    // Moves the window too, and paints it at once.
    virtual void SetRect(const Rect& rect);
    // What OnPaint draws in and mouse points refer to: the window's area, or GetRect without a window.
    Rect GetClientRect() const;
    Rect GetScreenRect() const;
    // From the coordinates of GetClientRect to the screen's, and back.
    Point ClientToScreen(Point point) const;
    Point ScreenToClient(Point point) const;

    // ---- Texts and commands

    virtual std::wstring GetCaption() const { return m_caption; }
    // Does not redraw.
    virtual void SetCaption(std::wstring_view caption);
    CGenericControl& SetTooltip(std::wstring_view text);
    const std::wstring& GetTooltip() const { return m_tooltip; }
    // What the tooltip shows at a client point; nothing when empty.
    virtual std::wstring GetTooltipText(Point) const { return m_tooltip; }

    FontStyle GetFontStyle() const { return m_fontStyle; }
    virtual CGenericControl& SetFontStyle(FontStyle style) { return Set(m_fontStyle, style); }
    TextAlign GetTextAlign() const { return m_textAlign; }
    CGenericControl& SetTextAlign(TextAlign align) { return Set(m_textAlign, align); }
    CommandId GetCommandId() const { return m_commandId; }
    CGenericControl& SetCommandId(CommandId id) { return Set(m_commandId, id); }

    // Controls of one kind share their provider, which goes with the last of them.
    CGenericControl& SetContextMenuProvider(CContextMenuProviderRef provider);
    // Shows the provider's menu at a client point and sends the choice to OnCommand.
    void ShowContextMenu(Point point);
    // Asked for each item before the menu shows.
    virtual bool IsCommandEnabled(CommandId) const { return true; }
    virtual bool IsCommandChecked(CommandId) const { return false; }
    // Travels up the tree until someone handles it. A shortcut has neither sender nor point.
    virtual void OnCommand(CGenericControl* sender, std::optional<Point> point, CommandId id);

    // ---- State

    virtual void Show(bool visible);
    bool IsVisible() const { return m_visible && !IsConcealed(); }
    // Hides the control and all that it holds, whatever Show says or will say: the content of a collapsed
    // group.
    void SetConcealed(bool concealed);
    virtual void Enable(bool enabled);
    virtual bool IsEnabled() const { return m_enabled; }
    // A veto that groups and sliders consult in Enable. It lasts when the dialog enables everything, as it
    // does whenever it becomes active.
    void SetEnableAllowed(bool allowed) { m_enableAllowed = allowed; }
    bool IsEnableAllowed() const { return m_enableAllowed; }

    // The mouse is over the control's window. Frozen while a button is held.
    bool IsHot() const { return m_hot; }
    void SetHot(bool hot) { m_hot = hot; }
    virtual bool IsMouseOver() const { return IsHot(); }
    // From the left press on this control to the release. Already false in OnLButtonUp.
    bool IsCaptured() const;

    bool HasFocus() const;
    // In a dialog that is not the active window, this takes effect when it next becomes active.
    virtual void SetFocus();

    // ---- Refreshing

    // Reads the control's data again.
    virtual void Update() {}
    // Updates the controls that are bound to a value.
    virtual void UpdateValueControls();
    virtual void Invalidate(bool updateNow = true, bool erase = false);
    // Switching it on again redraws.
    virtual void SetDrawingEnabled(bool enabled);
    // False also while an ancestor's drawing is off.
    bool IsDrawingEnabled() const;

    // The colour of the control's surroundings, asked of its ancestors in turn.
    virtual Color GetBackgroundColor(const ControlDraw& dc) const;
    // The colour of its text: lighter under the mouse, grey while it is disabled.
    Color GetStateTextColor(const ControlDraw& dc) const;

    // ---- The native window

    // Called once the dialog's window exists; call it yourself for a control added later. Makes the window,
    // updates when asked, and enters the control in the dialog's list for the mouse and the Tab key.
    virtual void OnCreate(bool update);
    // Null before OnCreate, after the dialog has closed, and for a windowless control. Its text is the
    // caption or, for want of one, the tooltip: that is how screen readers and tests know the control.
    HWND GetWindow() const { return m_window; }
    bool HasWindow() const { return m_window != nullptr; }
    HWND GetDialogWindow() const;

    // ---- What kind of control this is

    // Null for a windowless control.
    virtual const ControlWindowClass* GetWindowClass() const { return nullptr; }
    // False when the window paints itself and sees the input after the hooks below.
    virtual bool IsOwnerDrawn() const { return true; }
    // Only such controls, when they have a window, are found under the cursor.
    virtual bool AcceptsMouse() const { return false; }
    virtual bool IsTabStop() const { return false; }
    // Bound to a value. It turns with the wheel only while it has the focus.
    virtual bool IsValueControl() const { return false; }

    // ---- Events. Points are client points; keys are virtual-key codes.

    virtual void OnPaint(ControlDraw&) {}
    // A move while no control is captured, and one while this control is.
    virtual void OnMouseHover(Point) {}
    virtual void OnMouseMove(Point) {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    // By now the control is captured and has the focus.
    virtual void OnLButtonDown(Point) {}
    // Only for the control that took the press, and not when a menu or another window took the mouse away.
    virtual void OnLButtonUp(Point) {}
    // In place of OnLButtonUp, when a menu or another window took the mouse away. No longer captured.
    virtual void OnCaptureLost() {}
    // In place of the second OnLButtonDown.
    virtual void OnLButtonDblClk(Point) {}
    virtual void OnRButtonDown(Point point) { ShowContextMenu(point); }
    // One notch away from the user is +120.
    virtual void OnMouseWheel(Point, int /*delta*/) {}
    // Not sent by the dialog: a button raises it, and may pass it on to the control that it belongs to.
    virtual void OnClick(Point) {}
    // True when handled.
    virtual bool OnKeyDown(int /*key*/) { return false; }
    virtual bool OnKeyUp(int /*key*/) { return false; }
    // True when it has set the cursor (see SetMouseCursor). The arrow, unless the window shows its own.
    virtual bool OnSetCursor(Point point);
    virtual void OnFocusChanged(bool /*gained*/) {}
    // For the focused control: the left button went down on the dialog's background.
    virtual void OnDialogMouseDown() {}

protected:
    // A tooltip that is showing asks GetTooltipText again.
    void RefreshTooltip();
    // Leaves the control windowless when the system refuses. A windowed container makes its own window
    // before those of its children.
    virtual void CreateNativeWindow();
    // The destructor does this too.
    void DestroyNativeWindow();

private:
    friend class CControlWindow;
    friend class CDialogWindow;
    friend class CGenericDialog;

    template <typename T>
    CGenericControl& Set(T& member, const T& value) {
        member = value;
        return *this;
    }
    void Adopt(int index, std::unique_ptr<CGenericControl> child);
    void DeleteChildren();
    bool IsConcealed() const { return m_concealed || (m_parent && m_parent->IsConcealed()); }
    void ShowOrHideWindows();

    CGenericControl* m_parent;
    CGenericDialog* m_dialog;
    std::vector<std::unique_ptr<CGenericControl>> m_children;

    Placement m_placement;
    Rect m_rect;

    std::wstring m_caption;
    std::wstring m_tooltip;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAlign m_textAlign = TextAlign::Left;
    CommandId m_commandId = CommandId::None;
    CContextMenuProviderRef m_menuProvider;

    HWND m_window = nullptr;
    WNDPROC m_nativeProcedure = nullptr;

    bool m_visible = true;
    bool m_concealed = false;
    bool m_enabled = true;
    bool m_enableAllowed = true;
    bool m_drawingEnabled = true;
    bool m_excluded = false;
    bool m_hot = false;
};

}  // namespace vx
