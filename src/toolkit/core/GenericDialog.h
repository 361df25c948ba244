#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/GenericContainer.h"
#include "toolkit/draw/Theme.h"

namespace vx {

class CDialogEnvironment;
class CPreferences;

enum class DialogResult { None, OK, Cancel };
// How soon a dialog draws the consequences of a changed value: Now without delay, while Soon may hold the
// slower ones back until a drag pauses.
enum class Urgency { Soon, Now };
// Whether the controls read their values again after a change, as UpdateControls has them do.
enum class Controls { Keep, Update };

// The base of every window of the toolkit: the root of a control tree, in a native dialog window. A subclass
// fills it in BuildContent and sizes it in OnCreate. All dialogs live on the host's thread.
class CGenericDialog : public CGenericContainer {
public:
    // The preferences must outlive the dialog.
    explicit CGenericDialog(CPreferences& preferences);
    ~CGenericDialog() override;

    CPreferences& GetPreferences() const { return m_preferences; }
    // Read from the preferences for every paint.
    ThemeSettings GetThemeSettings() const;

    // ---- Opening and closing

    // Shows the window over the owner's dialog, or over the active window, and returns when it has closed:
    // true after OK. An exception from building the content passes through and leaves no window. Running
    // the dialog again builds its content afresh.
    bool DoModal(CGenericControl* owner, std::wstring_view title, bool resizable = false);
    // Makes the window, hidden and without a frame. The loop of whichever modal
    // dialog is running serves it.
    [[nodiscard]] bool CreateModeless(CGenericControl* owner);
    // Destroys the window at once. The controls live on, windowless.
    void EndWithResult(DialogResult result);
    // What the OK and Cancel buttons, Enter, Escape and the close box do: ask OnOK or OnCancel, then close.
    void Accept();
    void Cancel(bool fromCloseBox = false);

    // ---- The window

    // (0, 0) to the size of the client area.
    Rect GetLocalRect() const { return GetClientRect(); }
    // On the screen, with the frame.
    Rect GetWindowRect() const;
    // Of the monitor nearest to the window.
    Rect GetMonitorWorkArea() const;
    // Of the client area. The window is fitted to a monitor's work area and centred on it.
    void SetSize(int width, int height);
    // The smallest client area that the user can drag the window to.
    void SetMinimumSize(Size size) { m_minimumSize = size; }
    // To be called before the window shows; Init is early enough.
    void SetStartMaximized(bool maximized) { m_startMaximized = maximized; }
    bool IsMaximized() const;
    // Makes this the active window.
    void Activate();

    // ---- Mouse and focus

    // The visible and enabled control with the keyboard focus, or null.
    CGenericControl* GetFocusedControl() const;
    // The innermost visible and enabled control at a screen point that accepts the mouse, or null.
    CGenericControl* GetControlAtPoint(Point screenPoint) const;
    // The control that took the last left press, until the release.
    CGenericControl* GetCapturedControl() const { return m_captured.Get(); }
    // Lets go of the mouse. The captured control hears nothing of it.
    void ReleaseMouse();
    // Off while a menu is open: a tip of the control under the menu would cover it.
    void SetTooltipsActive(bool active);
    // To the next or previous tab stop, in the order of creation.
    void MoveFocus(bool backwards);

    // ---- The popup of a drop-down

    // While it is open, the focus moving into it is no loss of focus, and moving this window deactivates it.
    void SetOpenPopup(CGenericDialog* popup) { m_openPopup = popup; }
    // The title bar looks active although the popup is.
    void SetCaptionKeptActive(bool keptActive) { m_captionKeptActive = keptActive; }

    // ---- What controls ask of their dialog

    // A bound value has changed.
    virtual void OnValueChanged(Urgency /*urgency*/, Controls /*controls*/) {}
    // Applies the dialog's enabling rules, and has the controls read their values again.
    virtual void UpdateControls() {}
    // Lays the content out for the present size. Called whenever that changes after Init.
    virtual void LayoutContent() {}
    virtual bool CanUndo() const { return true; }
    virtual bool CanRedo() const { return true; }

    // In screen coordinates, with the frame.
    void SetRect(const Rect& rect) override;
    Color GetBackgroundColor(const ControlDraw& dc) const override;

protected:
    // Runs when the window exists, still hidden: BuildContent, then OnCreate(true).
    virtual void Init();
    virtual void BuildContent() = 0;
    // After Init; a modal dialog is on the screen by now.
    virtual void OnWindowCreated() {}
    // True lets the dialog close. The base remembers the monitor for the next dialog and agrees.
    virtual bool OnOK();
    virtual bool OnCancel(bool fromCloseBox);

    // The base calls OnAltUp: the release of a held Alt key may go to another window.
    virtual void OnActivate(bool active);
    virtual void OnAltDown() {}
    virtual void OnAltUp() {}
    // A key that neither the focused control nor OnKeyDown has taken. True when used.
    virtual bool OnShortcutKey(bool /*ctrl*/, bool /*shift*/, bool /*alt*/, int /*key*/) { return false; }

    // Opened by the host and not by another dialog. It leaves its owner's window enabled.
    virtual bool IsTopLevel() const { return false; }
    // While the main window is open, other dialogs are centred on its monitor.
    virtual bool IsMainWindow() const { return false; }
    virtual bool ErasesBackground() const { return true; }

private:
    friend class CControlWindow;
    friend class CDialogWindow;
    friend class CGenericContainer;
    friend class CGenericControl;
    friend class CModalLoop;

    enum class Frame { Modeless, Modal, Resizable };

    // Null for a window that is not one of our dialogs.
    static CGenericDialog* FromWindow(HWND window);

    bool Open(CGenericControl* owner, std::wstring_view title, Frame frame);
    void CloseWindow();
    Size GetFrameSize() const;
    Size GetMinimumWindowSize() const;
    Rect ChooseWorkArea() const;
    void AddToControlList(CGenericControl& control);
    void RemoveFromControlList(const CGenericControl& control);
    CGenericControl* FindControl(HWND window) const;

    CPreferences& m_preferences;
    CGenericDialog* m_nextLive = nullptr;
    std::unique_ptr<CDialogEnvironment> m_environment;  // while the window exists
    std::vector<CGenericControl*> m_controls;           // a container comes after all that it holds
    TWeakRef<CGenericControl> m_captured;
    TWeakRef<CGenericControl> m_focusOnActivation;
    TWeakRef<CGenericDialog> m_openPopup;
    HWND m_disabledOwner = nullptr;
    Size m_minimumSize;
    Frame m_frame = Frame::Modal;
    DialogResult m_result = DialogResult::None;
    int m_nextNativeId = 1000;
    bool m_hasOpened = false;
    bool m_running = false;  // from the end of Init until the window starts to close
    bool m_startMaximized = false;
    bool m_captionKeptActive = false;
};

}  // namespace vx
