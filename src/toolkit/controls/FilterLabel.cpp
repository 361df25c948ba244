#include "toolkit/controls/FilterLabel.h"

#include "toolkit/draw/ControlDraw.h"

namespace vx {

CFilterLabel::CFilterLabel(CGenericControl* parent, std::wstring_view caption)
    : CGenericControl(parent, caption) {
    SetHeight(18).SetTooltip(caption);
}

void CFilterLabel::SetCaption(std::wstring_view caption) {
    // A tooltip that only repeats the text must not go on showing the old one.
    if (GetTooltip() == GetCaption()) SetTooltip(caption);
    CGenericControl::SetCaption(caption);
    Invalidate();
}

void CFilterLabel::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    const Rect client = GetClientRect();
    const Color color = dc.GetInkColor(IsEnabled());
    dc.FillRect(client, GetBackgroundColor(dc));
    dc.DrawText(GetCaption(), client, {.font = GetFontStyle(), .color = color, .wrap = m_wordWrap});
}

}  // namespace vx
