#pragma once

// The one place that includes <windows.h>.
#include <windows.h>

#include "platform/Geometry.h"

// We call the ...W functions by name. These macros would rename our own members, and only in the
// sources that see them.
#undef CopyFile
#undef CreateDialog
#undef CreateEvent
#undef CreateFile
#undef CreateFont
#undef CreateWindow
#undef DeleteFile
#undef DrawText
#undef GetClassName
#undef GetCurrentTime
#undef GetMessage
#undef GetObject
#undef LoadBitmap
#undef LoadCursor
#undef LoadImage
#undef MoveFile
#undef ReplaceFile

namespace vx {

constexpr POINT ToPOINT(Point point) {
    return {point.x, point.y};
}

constexpr Point ToPoint(POINT point) {
    return {point.x, point.y};
}

constexpr RECT ToRECT(const Rect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

constexpr Rect ToRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace vx
