#include "toolkit/controls/ControlComponent.h"

#include "toolkit/core/GenericControl.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {

Rect CControlComponent::GetOwnerRect() const {
    return m_rect.Moved(m_owner.GetClientRect().TopLeft());
}

Color GetStateTextColor(const ControlDraw& dc, const CGenericControl& control) {
    if (!control.IsEnabled()) return dc.GetDisabledTextColor();
    return control.IsHot() ? Lighten(dc.GetTextColor()) : dc.GetTextColor();
}

}  // namespace vx
