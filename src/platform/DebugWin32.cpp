#include "platform/Debug.h"

#include <cstdarg>
#include <cstdio>

#include "platform/Win32.h"

namespace vx {

void DebugPrint(const char* format, ...) noexcept {
    char message[512];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    // The wide form would only convert it back, on the heap.
    OutputDebugStringA(message);
}

}  // namespace vx
