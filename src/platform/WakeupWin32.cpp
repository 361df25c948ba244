#include "platform/Wakeup.h"

#include "platform/Win32.h"

namespace vx {
namespace {

constexpr UINT kWakeMessage = WM_APP;

WNDPROC staticProcedure = nullptr;  // the system's, for every other message

LRESULT CALLBACK WakeupProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const wakeup = reinterpret_cast<CWakeup*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kWakeMessage && wakeup) {
        DispatchWakeup(*wakeup);
        return 0;
    }
    return CallWindowProcW(staticProcedure, window, message, wParam, lParam);
}

}  // namespace

// A window of the system's own class needs no class of ours, which would have to be unregistered.
CWakeup::CWakeup(std::function<void()> onWake) : m_onWake(std::move(onWake)) {
    const HWND window =
        CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window) return;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    staticProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WakeupProcedure)));
    m_window = window;
}

// A message that is still posted goes with the window.
CWakeup::~CWakeup() {
    if (m_window) DestroyWindow(static_cast<HWND>(m_window));
}

void CWakeup::Post() noexcept {
    if (m_window && !m_posted.exchange(true)) PostMessageW(static_cast<HWND>(m_window), kWakeMessage, 0, 0);
}

}  // namespace vx
