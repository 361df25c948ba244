#pragma once

#include <algorithm>

#include "platform/Geometry.h"

namespace vx {

// A window of the wanted size, cut to the work area but never below the minimum, in the middle of that area.
constexpr Rect CenterInWorkArea(Size wanted, Size minimum, const Rect& workArea) {
    const int width = std::max(minimum.width, std::min(wanted.width, workArea.Width()));
    const int height = std::max(minimum.height, std::min(wanted.height, workArea.Height()));
    return Rect::At(
        {(workArea.left + workArea.right - width) / 2, (workArea.top + workArea.bottom - height) / 2},
        {width, height});
}

// The square in the bottom-right corner by which a resizable window is dragged.
constexpr bool IsOnSizeGrip(const Rect& window, Point point) {
    constexpr int kGripSize = 18;
    return window.right - kGripSize < point.x && point.x <= window.right &&
           window.bottom - kGripSize < point.y && point.y <= window.bottom;
}

}  // namespace vx
