#include "toolkit/controls/PushButton.h"

#include <utility>

namespace vx {

CPushButton::CPushButton(CGenericControl* parent, std::wstring_view caption, std::function<void()> action)
    : CGenericButton(parent, caption), m_action(std::move(action)) {
    SetTextAlign(TextAlign::Center);
}

void CPushButton::OnClick(Point point) {
    // A copy, because the action may delete the button.
    if (const std::function<void()> action = m_action)
        action();
    else
        CGenericButton::OnClick(point);
}

Color CPushButton::GetCaptionColor(const ControlDraw& dc) const {
    return m_checked && !HasFocus() ? Lighten(Lighten(dc.GetButtonLightColor())) : dc.GetTextColor();
}

}  // namespace vx
