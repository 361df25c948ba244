#include "toolkit/controls/RepeatTimer.h"

namespace vx {
namespace {

constexpr int kFirstRepeatMs = 500;
constexpr int kRepeatMs = 100;

}  // namespace

void CRepeatTimer::Start() {
    if (IsRunning()) return;
    m_firstTick = true;
    CTimer::Start(kFirstRepeatMs);
}

void CRepeatTimer::OnTimer() {
    if (m_firstTick) {
        m_firstTick = false;
        Stop();
        CTimer::Start(kRepeatMs);
    }
    m_owner.OnRepeat();
}

}  // namespace vx
