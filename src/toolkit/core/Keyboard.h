#pragma once

#include "platform/Win32.h"

namespace vx {

// The state of a key as of the message being handled. Keys are virtual-key codes throughout the toolkit.
inline bool IsKeyDown(int key) {
    return GetKeyState(key) < 0;
}

inline bool IsShiftDown() {
    return IsKeyDown(VK_SHIFT);
}

inline bool IsCtrlDown() {
    return IsKeyDown(VK_CONTROL);
}

inline bool IsAltDown() {
    return IsKeyDown(VK_MENU);
}

}  // namespace vx
