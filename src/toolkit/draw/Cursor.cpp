#include "toolkit/draw/Cursor.h"

#include "platform/Module.h"
#include "platform/Win32.h"

namespace vx {

void SetMouseCursor(CursorId cursor) {
    const HINSTANCE module = cursor < CursorId::Arrow ? GetModuleInstance() : nullptr;
    // The system keeps one shared copy of each cursor, which is not ours to destroy.
    if (const HCURSOR handle = LoadCursorW(module, MAKEINTRESOURCEW(static_cast<int>(cursor))))
        SetCursor(handle);
}

}  // namespace vx
