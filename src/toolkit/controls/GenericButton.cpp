#include "toolkit/controls/GenericButton.h"

#include <string>

namespace vx {
namespace {

constexpr int kFaceInset = 2;

}  // namespace

CGenericButton::CGenericButton(CGenericControl* parent, std::wstring_view caption)
    : CGenericControl(parent, caption) {
    SetTooltip(caption);
}

CGenericButton& CGenericButton::SetButtonKind(ButtonKind kind) {
    m_kind = kind;
    return *this;
}

CGenericButton& CGenericButton::SetImages(ThemeBitmap image, ThemeBitmap disabledImage) {
    m_image = image;
    m_disabledImage = disabledImage == ThemeBitmap::None ? image : disabledImage;
    return *this;
}

CGenericButton& CGenericButton::SetImagePosition(ImagePosition position) {
    m_imagePosition = position;
    return *this;
}

CGenericButton& CGenericButton::SetAutoRepeat() {
    m_autoRepeat = true;
    return *this;
}

void CGenericButton::OnLButtonDown(Point) {
    Redraw();
    if (m_autoRepeat) m_repeatTimer.Start();
}

void CGenericButton::OnLButtonUp(Point point) {
    m_repeatTimer.Stop();
    Redraw();
    if (IsEnabled() && GetClientRect().Touches(point)) OnClick(point);
}

void CGenericButton::OnClick(Point point) {
    if (GetCommandId() != CommandId::None) OnCommand(this, point, GetCommandId());
}

void CGenericButton::OnRepeat() {
    // No release arrives when another window has taken the mouse away.
    if (IsEnabled() && IsPressed())
        OnLButtonDown(GetClientRect().Center());
    else
        m_repeatTimer.Stop();
}

ButtonState CGenericButton::GetState() const {
    return {.enabled = IsEnabled(),
            .hot = IsHot(),
            .pressed = IsPressed(),
            .checked = IsChecked(),
            .focused = HasFocusLook()};
}

void CGenericButton::Redraw() {
    m_drawnState = GetState();
    Invalidate();
}

void CGenericButton::RedrawIfChanged() {
    if (m_drawnState != GetState()) Redraw();
}

Color CGenericButton::GetInkColor(const ControlDraw& dc) const {
    return dc.GetInkColor(IsEnabled());
}

void CGenericButton::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    DrawBackground(dc, GetClientRect());
    DrawFace(dc, GetClientRect());
}

void CGenericButton::DrawBackground(ControlDraw& dc, const Rect& rect) {
    ButtonState state = GetState();
    // A flat button's ring is for the real focus only.
    const bool flat = m_kind == ButtonKind::Flat;
    if (flat) state.focused = HasFocus();
    dc.DrawButtonFrame(rect, state, GetBackgroundColor(dc), m_kind,
                       flat ? dc.GetTextColor() : GetCaptionColor(dc));
}

void CGenericButton::DrawFace(ControlDraw& dc, const Rect& rect) {
    const Rect face = rect.Inflated(-kFaceInset, -kFaceInset);
    const ThemeBitmap image = IsEnabled() ? m_image : m_disabledImage;
    const std::wstring caption = GetCaption();

    ButtonFaceLayout layout = {face, face};
    if (image != ThemeBitmap::None) {
        if (!caption.empty())
            layout = SplitButtonFace(face, m_imagePosition, GetTextAlign() == TextAlign::Center);
        dc.DrawThemeBitmap(layout.image, image);
    }
    if (caption.empty()) return;

    const bool onLightFace = IsChecked() && IsEnabled() && !IsPressed();
    dc.DrawText(caption, layout.caption,
                {.font = GetFontStyle(),
                 .color = onLightFace ? dc.GetDefaultColor() : GetInkColor(dc),
                 .align = GetTextAlign()});
}

}  // namespace vx
