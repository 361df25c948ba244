#pragma once

#include <atomic>
#include <functional>

namespace vx {

// Lets other threads have the thread that made this object call `onWake` soon, from its message loop: a
// timer that any thread can make fire at once. Several calls of Post before the callback make one. Made and
// destroyed on that thread, after and before every thread that posts.
class CWakeup {
public:
    // When the system refuses what this needs, Post does nothing.
    explicit CWakeup(std::function<void()> onWake);
    CWakeup(const CWakeup&) = delete;
    CWakeup& operator=(const CWakeup&) = delete;
    ~CWakeup();

    // Any thread.
    void Post() noexcept;

private:
    friend void DispatchWakeup(CWakeup& wakeup) noexcept;

    std::function<void()> m_onWake;
    std::atomic<bool> m_posted = false;
#ifdef _WIN32
    void* m_window = nullptr;  // a message-only window
#else
    friend void DispatchPostedWakeups();
    CWakeup* m_next = nullptr;  // in the list of all
#endif
};

// The system's side: calls back a wakeup that was posted.
void DispatchWakeup(CWakeup& wakeup) noexcept;

#ifndef _WIN32
// Called by DispatchDueTimers, in place of the message loop: calls back the first wakeup that was posted.
void DispatchPostedWakeups();
#endif

}  // namespace vx
