#pragma once

#include "platform/Win32.h"

namespace vx {

// On the screen, and right now: it may be ahead of the message being handled.
inline Point GetCursorPosition() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return ToPoint(cursor);
}

}  // namespace vx
