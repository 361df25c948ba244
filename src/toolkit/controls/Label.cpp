#include "toolkit/controls/Label.h"

#include "toolkit/core/GenericControl.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {

void CLabel::OnPaint(ControlDraw& dc) const {
    const CGenericControl& owner = GetOwner();
    TextStyle style{.font = owner.GetFontStyle(), .color = owner.GetStateTextColor(dc)};
    if (m_text.empty()) style.align = owner.GetTextAlign();
    if (owner.IsEnabled()) style.shadow = dc.GetTextShadowColor();
    dc.DrawText(m_text.empty() ? owner.GetCaption() : m_text, GetOwnerRect(), style);
}

}  // namespace vx
