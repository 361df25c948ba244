#include "platform/Wakeup.h"

namespace vx {
namespace {

CWakeup* first = nullptr;

}  // namespace

CWakeup::CWakeup(std::function<void()> onWake) : m_onWake(std::move(onWake)), m_next(first) {
    first = this;
}

CWakeup::~CWakeup() {
    CWakeup** link = &first;
    while (*link != this) link = &(*link)->m_next;
    *link = m_next;
}

void CWakeup::Post() noexcept {
    m_posted = true;
}

// One at a time, since a callback may destroy any wakeup.
void DispatchPostedWakeups() {
    for (CWakeup* wakeup = first; wakeup; wakeup = wakeup->m_next) {
        if (!wakeup->m_posted) continue;
        DispatchWakeup(*wakeup);
        return;
    }
}

}  // namespace vx
