/*
 * Runs CTimer on SetTimer without a window: Windows picks the id, and TimerProc hands it to
 * DispatchTimer on each tick.
 */
#include "platform/Timer.h"

#include "platform/Win32.h"

namespace vx {
namespace {

void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    DispatchTimer(id);
}

}  // namespace

std::uintptr_t CTimer::StartSystemTimer(int intervalMs) {
    return SetTimer(nullptr, 0, static_cast<UINT>(intervalMs), TimerProc);
}

void CTimer::StopSystemTimer(std::uintptr_t id) {
    KillTimer(nullptr, id);
}

}  // namespace vx
