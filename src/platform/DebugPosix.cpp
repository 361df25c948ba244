#include "platform/Debug.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace vx {

// There is no debugger output here. With VX_DEBUG in the environment, standard error takes its place.
void DebugPrint(const char* format, ...) noexcept {
    char message[512];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    if (std::getenv("VX_DEBUG")) std::fputs(message, stderr);
}

}  // namespace vx
