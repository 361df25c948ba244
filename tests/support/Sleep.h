#pragma once

#include <chrono>
#include <thread>

namespace vx::test {

// For the pause between two looks at a condition.
inline void SleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace vx::test
