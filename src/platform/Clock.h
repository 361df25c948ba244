#pragma once

#include <cstdint>
#include <functional>

namespace vx {

// Wall-clock time since 1970. It jumps, also backwards, when the user sets the clock.
std::int64_t GetCurrentTimeMs();

inline std::int64_t GetCurrentTimeSeconds() {
    return GetCurrentTimeMs() / 1000;
}

// A source of milliseconds: GetCurrentTimeMs, or one that a test winds by hand.
using Clock = std::function<std::int64_t()>;

}  // namespace vx
