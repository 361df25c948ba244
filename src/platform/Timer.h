#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace vx {

// A periodic timer without a window, called back from the message loop. Host's thread only.
class CTimer {
public:
    CTimer() = default;
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;
    virtual ~CTimer() { Stop(); }

    // A running timer keeps its interval: stop it first to restart it. When the system has no timer left,
    // this one stays stopped.
    void Start(int intervalMs);
    void Stop();
    bool IsRunning() const { return m_id != 0; }

protected:
    // May stop, restart or destroy this timer and any other. An exception ends only this tick.
    virtual void OnTimer() = 0;

private:
    // The system's side. An id of 0 is a failure.
    static std::uintptr_t StartSystemTimer(int intervalMs);
    static void StopSystemTimer(std::uintptr_t id);

    friend void DispatchTimer(std::uintptr_t id) noexcept;

    std::uintptr_t m_id = 0;
    CTimer* m_nextRunning = nullptr;
};

// A timer for an owner that only wants to hear of its ticks. Like OnTimer, `onTimer` may stop, restart or
// destroy this timer; once it has destroyed it, it must not touch what it captured.
class CFunctionTimer final : public CTimer {
public:
    explicit CFunctionTimer(std::function<void()> onTimer) : m_onTimer(std::move(onTimer)) {}

private:
    void OnTimer() override { m_onTimer(); }

    std::function<void()> m_onTimer;
};

// Hands one tick from the system to the running timer with that id, if there still is one.
void DispatchTimer(std::uintptr_t id) noexcept;

#ifndef _WIN32
// Takes the place of the message loop: gives one tick to every timer whose interval has passed, and calls
// back a wakeup that was posted.
void DispatchDueTimers();
#endif

// The owner of an auto-repeat timer: a button or scroll bar that acts again and again while it is held.
class CTimerRepeatable {
public:
    virtual void OnRepeat() = 0;

protected:
    ~CTimerRepeatable() = default;
};

}  // namespace vx
