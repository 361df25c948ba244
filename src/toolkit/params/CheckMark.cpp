#include "toolkit/params/CheckMark.h"

namespace vx {
namespace {

constexpr int kBoxSize = 14;
constexpr int kSmallBoxSize = 12;

// Three strokes a pixel apart make one bold tick.
void DrawTick(ControlDraw& dc, const Rect& box, Color color) {
    const int shrink = box.Width() < kBoxSize ? 1 : 0;
    const Rect in = box.Inflated(-2, -2);
    const Point start{in.left, in.top + 5 - shrink};
    const Point corner{in.left + in.Height() - 7 + shrink, in.bottom - 2};
    const Point end{in.right - 1, in.bottom + in.Height() - in.Width() - 8 + shrink};

    const Point middle[] = {start, corner, end};
    const Point upper[] = {start + Point{1, 0}, corner - Point{0, 1}, end - Point{1, 0}};
    const Point lower[] = {start + Point{0, 1}, corner + Point{0, 1}, end + Point{0, 1}};
    dc.DrawPolyline(middle, color);
    dc.DrawPolyline(upper, color);
    dc.DrawPolyline(lower, color);
}

}  // namespace

Rect GetCheckBoxRect(const Rect& area, FontStyle font) {
    const int size = IsSmall(font) ? kSmallBoxSize : kBoxSize;
    return Rect::At({area.left + 1, area.top + (area.Height() - size) / 2}, {size, size});
}

void DrawCheckBox(ControlDraw& dc, const Rect& box, int value, bool enabled) {
    dc.DrawFrame(box, dc.GetDefaultColor());
    dc.FillRect(box.Inflated(-1, -1), enabled ? dc.GetFieldColor() : Darken(dc.GetFieldColor()));
    if (value > 0)
        DrawTick(dc, box, enabled ? dc.GetDefaultColor() : dc.GetCaptionColor());
    else if (value < 0)
        dc.FillRect(box.Inflated(-3, -3), enabled ? dc.GetCaptionColor() : dc.GetSunkenEdgeColor());
}

}  // namespace vx
