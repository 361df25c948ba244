#include "platform/Clock.h"

#include "platform/Win32.h"

namespace vx {

std::int64_t GetCurrentTimeMs() {
    // The system counts ticks of 100 ns from 1601.
    constexpr std::int64_t kTicksPerMs = 10'000;
    constexpr std::int64_t kMsFrom1601To1970 = 11'644'473'600'000;

    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const std::int64_t ticks = std::int64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime;
    return ticks / kTicksPerMs - kMsFrom1601To1970;
}

}  // namespace vx
