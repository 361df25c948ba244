#pragma once

#include <chrono>

#include "platform/Timer.h"
#include "support/Sleep.h"

#ifdef _WIN32
#include "platform/Win32.h"
#endif

namespace vx {

// Does what the host's message loop does for the timers, until the condition holds. False when it never
// did, in a time that even a busy machine does not need.
template <typename Condition>
[[nodiscard]] bool PumpUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
#ifdef _WIN32
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
            continue;
        }
#else
        DispatchDueTimers();
#endif
        test::SleepMs(1);
    }
    return true;
}

}  // namespace vx
