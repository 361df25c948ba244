#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Win32.h"

namespace vx::test {

// For messages.
std::string Narrow(std::wstring_view text);

// Generous, since only a failing test waits it out and a passing one may share a very busy machine.
inline constexpr std::chrono::seconds kWindowDeadline{60};

// Lets other threads run functions on the thread that made this object, from whichever message loop is
// running there.
class CWindowThread {
public:
    CWindowThread();
    ~CWindowThread();
    CWindowThread(const CWindowThread&) = delete;
    CWindowThread& operator=(const CWindowThread&) = delete;

    // Waits for the function and passes its exception on. A thread that does not answer is beyond rescue:
    // the program ends.
    void Call(const std::function<void()>& function) const;
    // For a failure: the thread's windows, and which of the system's own loops it is in. Asks the thread
    // nothing, so it works when the thread does not answer.
    std::string Describe() const;

private:
    HWND m_window;
};

}  // namespace vx::test
