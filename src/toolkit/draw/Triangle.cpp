/*
 * Draws the small arrows as filled polygons placed around the centre of a box, whose size does not
 * scale them.
 */
#include "toolkit/draw/Triangle.h"

#include <array>

namespace vx {
namespace {

// The top edge is four times as wide as halfHeight: with 2 the corners lie at (-4, -2), (4, -2)
// and (0, 2) from the centre, and with 1 at half those distances.
void FillDownTriangle(ControlDraw& dc, Point c, int halfHeight, Color color) {
    const int halfWidth = 2 * halfHeight;
    dc.FillPolygon(std::array{c + Point{-halfWidth, -halfHeight}, c + Point{halfWidth, -halfHeight},
                              c + Point{0, halfHeight}},
                   color);
}

}  // namespace

void DrawDownTriangle(ControlDraw& dc, const Rect& box, Color color) {
    FillDownTriangle(dc, box.Center(), 2, color);
}

void DrawSmallDownTriangle(ControlDraw& dc, const Rect& box, Color color) {
    FillDownTriangle(dc, box.Center(), 1, color);
}

void DrawExpander(ControlDraw& dc, const Rect& box, bool expanded, Color color) {
    const Point c = box.Center();
    if (expanded)
        DrawDownTriangle(dc, box, color);
    else
        dc.FillPolygon(std::array{c + Point{-2, -4}, c + Point{-2, 4}, c + Point{2, 0}}, color);
}

}  // namespace vx
