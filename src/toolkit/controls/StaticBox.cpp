#include "toolkit/controls/StaticBox.h"

#include "toolkit/draw/ControlDraw.h"

namespace vx {

CStaticBox::CStaticBox(CGenericControl* parent, std::wstring_view caption, ThemeBitmap image)
    : CGenericControl(parent, caption), m_image(image) {
    SetTooltip(caption);
}

void CStaticBox::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    dc.FillRect(GetClientRect(), GetBackgroundColor(dc));
    if (m_image != ThemeBitmap::None) dc.DrawThemeBitmap(GetClientRect(), m_image);
}

}  // namespace vx
