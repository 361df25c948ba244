#include "platform/Timer.h"

#include "platform/Boundary.h"

namespace vx {
namespace {

// The running timers, linked through the timers themselves so that starting one allocates nothing.
CTimer* firstRunning = nullptr;

}  // namespace

void CTimer::Start(int intervalMs) {
    if (IsRunning()) return;
    m_id = StartSystemTimer(intervalMs);
    if (!IsRunning()) return;
    m_nextRunning = firstRunning;
    firstRunning = this;
}

void CTimer::Stop() {
    if (!IsRunning()) return;
    StopSystemTimer(m_id);
    m_id = 0;
    CTimer** link = &firstRunning;
    while (*link != this) link = &(*link)->m_nextRunning;
    *link = m_nextRunning;
}

void DispatchTimer(std::uintptr_t id) noexcept {
    CTimer* timer = firstRunning;
    while (timer && timer->m_id != id) timer = timer->m_nextRunning;
    if (timer) GuardBoundary("a timer", [timer] { timer->OnTimer(); });
}

}  // namespace vx
