#pragma once

#include <optional>
#include <string_view>

#include "toolkit/controls/ButtonFace.h"
#include "toolkit/controls/RepeatTimer.h"
#include "toolkit/core/GenericControl.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {

// The owner-drawn button, and the base of every control that takes the mouse. A release over it is a click,
// which sends its command up the tree. Its caption is its tooltip to begin with.
class CGenericButton : public CGenericControl, public CTimerRepeatable {
public:
    explicit CGenericButton(CGenericControl* parent, std::wstring_view caption = {});

    ButtonKind GetButtonKind() const { return m_kind; }
    CGenericButton& SetButtonKind(ButtonKind kind);
    // Without a picture of its own, the disabled button shows the ordinary one.
    CGenericButton& SetImages(ThemeBitmap image, ThemeBitmap disabledImage = ThemeBitmap::None);
    CGenericButton& SetImagePosition(ImagePosition position);
    // While such a button is held, OnLButtonDown is called again and again.
    bool GetAutoRepeat() const { return m_autoRepeat; }
    CGenericButton& SetAutoRepeat();

    virtual bool IsPressed() const { return IsCaptured(); }
    virtual bool IsChecked() const { return false; }

    const ControlWindowClass* GetWindowClass() const override { return &kButtonWindowClass; }
    bool AcceptsMouse() const override { return true; }
    void Update() override { Invalidate(); }

    void OnPaint(ControlDraw& dc) override;
    void OnMouseHover(Point) override { RedrawIfChanged(); }
    void OnMouseMove(Point) override { RedrawIfChanged(); }
    void OnMouseEnter() override { Redraw(); }
    void OnMouseLeave() override { Redraw(); }
    void OnLButtonDown(Point point) override;
    void OnLButtonDblClk(Point) override { Redraw(); }
    void OnLButtonUp(Point point) override;
    void OnClick(Point point) override;
    void OnFocusChanged(bool) override { Invalidate(false); }

protected:
    virtual void DrawBackground(ControlDraw& dc, const Rect& rect);
    virtual void DrawFace(ControlDraw& dc, const Rect& rect);
    // Whether a framed button has the focus ring, and the ring's colour.
    virtual bool HasFocusLook() const { return HasFocus(); }
    virtual Color GetCaptionColor(const ControlDraw& dc) const { return dc.GetTextColor(); }
    // The text colour, or the disabled one.
    Color GetInkColor(const ControlDraw& dc) const;

private:
    void OnRepeat() override;
    ButtonState GetState() const;
    void Redraw();
    void RedrawIfChanged();

    CRepeatTimer m_repeatTimer{*this};
    std::optional<ButtonState> m_drawnState;
    ButtonKind m_kind = ButtonKind::Framed;
    ImagePosition m_imagePosition = ImagePosition::Left;
    ThemeBitmap m_image = ThemeBitmap::None;
    ThemeBitmap m_disabledImage = ThemeBitmap::None;
    bool m_autoRepeat = false;
};

}  // namespace vx
