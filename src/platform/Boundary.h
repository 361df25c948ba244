#pragma once

#include <exception>

#include "platform/Debug.h"

namespace vx {

// Runs `body` where the system has called us and no exception may pass: a window or timer procedure,
// a thread entry. False, with a line to the debugger output, when it threw.
template <typename Body>
bool GuardBoundary(const char* where, Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        DebugPrint("Vellumatrix: %s failed: %s\r\n", where, error.what());
    } catch (...) {
        DebugPrint("Vellumatrix: %s failed\r\n", where);
    }
    return false;
}

}  // namespace vx
