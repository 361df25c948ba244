#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/Win32.h"

namespace vx::test {

// Sees, on every thread, the faults that would otherwise pass in silence: the failures that the module
// reports to the debugger output, and crashes in a window procedure, which Wine swallows. A crash ends the
// program with its call stack. One at a time.
class CFaultWatch {
public:
    CFaultWatch();
    ~CFaultWatch();
    CFaultWatch(const CFaultWatch&) = delete;
    CFaultWatch& operator=(const CFaultWatch&) = delete;

    // The lines since the last call.
    std::vector<std::string> TakeComplaints();

private:
    static LONG CALLBACK Handle(EXCEPTION_POINTERS* exception);

    static inline CFaultWatch* s_current = nullptr;
    std::mutex m_mutex;
    std::vector<std::string> m_complaints;
    void* m_handler;
};

}  // namespace vx::test
