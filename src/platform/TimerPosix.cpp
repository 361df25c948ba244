#include "platform/Timer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/Wakeup.h"

namespace vx {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct SystemTimer {
    std::uintptr_t id = 0;  // 0: the slot is free
    std::chrono::milliseconds interval{};
    SteadyClock::time_point due{};
};

// A fixed table, so that starting a timer cannot throw here any more than it can on Windows.
constinit std::array<SystemTimer, 64> timers;
std::uintptr_t lastId = 0;

}  // namespace

std::uintptr_t CTimer::StartSystemTimer(int intervalMs) {
    const auto slot = std::ranges::find(timers, std::uintptr_t{0}, &SystemTimer::id);
    if (slot == timers.end()) return 0;
    const std::chrono::milliseconds interval(intervalMs);
    *slot = {++lastId, interval, SteadyClock::now() + interval};
    return slot->id;
}

void CTimer::StopSystemTimer(std::uintptr_t id) {
    *std::ranges::find(timers, id, &SystemTimer::id) = {};
}

void DispatchDueTimers() {
    const auto now = SteadyClock::now();
    for (SystemTimer& timer : timers) {
        if (timer.id == 0 || timer.due > now) continue;
        timer.due = now + timer.interval;
        DispatchTimer(timer.id);
    }
    DispatchPostedWakeups();
}

}  // namespace vx
