/*
 * Runs a posted wakeup's callback on the calling thread, inside GuardBoundary.
 */
#include "platform/Wakeup.h"

#include "platform/Boundary.h"

namespace vx {

void DispatchWakeup(CWakeup& wakeup) noexcept {
    // Cleared before the callback, so that a Post during it counts anew.
    if (!wakeup.m_posted.exchange(false)) return;
    GuardBoundary("a wakeup", [&] { wakeup.m_onWake(); });
}

}  // namespace vx
