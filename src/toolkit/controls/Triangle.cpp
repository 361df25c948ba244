/*
 * Fills small triangles about a box's centre: eight pixels wide and four high pointing down, or
 * four wide and eight high pointing right for a collapsed expander.
 */
#include "toolkit/controls/Triangle.h"

#include <array>

namespace vx {

void DrawDownTriangle(ControlDraw& dc, const Rect& box, Color color) {
    const Point c = box.Center();
    dc.FillPolygon(std::array{c + Point{-4, -2}, c + Point{4, -2}, c + Point{0, 2}}, color);
}

void DrawExpander(ControlDraw& dc, const Rect& box, bool expanded, Color color) {
    const Point c = box.Center();
    if (expanded)
        DrawDownTriangle(dc, box, color);
    else
        dc.FillPolygon(std::array{c + Point{-2, -4}, c + Point{-2, 4}, c + Point{2, 0}}, color);
}

}  // namespace vx
