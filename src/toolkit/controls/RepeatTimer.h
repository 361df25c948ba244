#pragma once

#include "platform/Timer.h"

namespace vx {

// The auto-repeat clock of something that is held down: a pause, then quick ticks until it is stopped.
class CRepeatTimer final : public CTimer {
public:
    explicit CRepeatTimer(CTimerRepeatable& owner) : m_owner(owner) {}

    // A running clock keeps its pace.
    void Start();

private:
    void OnTimer() override;

    CTimerRepeatable& m_owner;
    bool m_firstTick = false;
};

}  // namespace vx
