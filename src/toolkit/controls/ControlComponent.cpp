#include "toolkit/controls/ControlComponent.h"

#include "toolkit/core/GenericControl.h"

namespace vx {

Rect CControlComponent::GetOwnerRect() const {
    return m_rect.Moved(m_owner.GetClientRect().TopLeft());
}

}  // namespace vx
