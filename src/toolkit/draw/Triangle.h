#pragma once

#include "toolkit/draw/ControlDraw.h"

namespace vx {

// The small solid triangle of drop-downs, and of whatever expands and collapses, in the middle of a box.
void DrawDownTriangle(ControlDraw& dc, const Rect& box, Color color);
// Half the size, to go with a small font.
void DrawSmallDownTriangle(ControlDraw& dc, const Rect& box, Color color);
// Points down when expanded, and right when collapsed.
void DrawExpander(ControlDraw& dc, const Rect& box, bool expanded, Color color);

}  // namespace vx
