/*
 * Draws a framed swatch that SetColor fills with one colour or clears.
 */
#include "filterdlg/mask/SkinColorSampleBox.h"

#include "toolkit/draw/ControlDraw.h"

namespace vx {

CSkinColorSampleBox::CSkinColorSampleBox(CGenericControl* parent, CImageDataProvider& provider)
    : CStaticBox(parent), CGenericHSLColorBed(provider) {
    SetPreferredSize(20, 20);
}

void CSkinColorSampleBox::SetColor(std::optional<Hsl> color) {
    m_color = color;
    Invalidate();
}

void CSkinColorSampleBox::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    const Rect field = GetClientRect().Inflated(-1, -1);
    dc.DrawFrame(GetClientRect(), dc.GetFieldColor());
    // GetColorAt reads m_color for each pixel, so Render may run only when there is one.
    if (m_color)
        Render(dc, field);
    else
        dc.FillRect(field, dc.GetDefaultColor());
}

}  // namespace vx
