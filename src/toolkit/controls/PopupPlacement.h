#pragma once

#include "platform/Geometry.h"

namespace vx {

// A popup is this much wider than asked for, and reaches this far to the left of its drop-down.
inline constexpr int kPopupOverhang = 70;

enum class PopupMove {
    Stay,          // only the size changes
    KeepLeftEdge,  // above or below the drop-down; sideways only leftwards, to make room
    Anchor,        // at the drop-down afresh
};

// Fits the popup of a drop-down on its monitor. In screen coordinates.
struct PopupPlacement {
    Rect dropDown;
    Rect workArea;
    Size trim;  // what the popup shows around its list

    // The widest and tallest list that there is room for.
    Size GetListLimit() const;
    // The popup around a list of that size: below the drop-down, unless it fits better above.
    Rect Place(Size list, PopupMove move, Point currentCorner) const;
};

}  // namespace vx
