#pragma once

#include "toolkit/draw/ControlDraw.h"

namespace vx {

// The square of a checkbox or radio button at the left of `area`, centred vertically.
Rect GetCheckBoxRect(const Rect& area, FontStyle font);

// The box, with a check mark for a positive value and a filled square, "mixed", for a negative one.
void DrawCheckBox(ControlDraw& dc, const Rect& box, int value, bool enabled);

}  // namespace vx
