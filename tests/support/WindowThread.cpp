#include "support/WindowThread.h"

#include <cstdio>
#include <future>
#include <memory>
#include <stdexcept>

namespace vx::test {

namespace {

constexpr UINT kCallMessage = WM_APP;

using Task = std::packaged_task<void()>;

LRESULT CALLBACK RunTasks(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kCallMessage) return DefWindowProcW(window, message, wParam, lParam);
    const std::unique_ptr<Task> task(reinterpret_cast<Task*>(lParam));
    (*task)();
    return 0;
}

}  // namespace

CWindowThread::CWindowThread()
    : m_window(
          CreateWindowExW(0, L"Message", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {
    if (!m_window) throw std::runtime_error("cannot make a window");
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RunTasks));
}

CWindowThread::~CWindowThread() {
    DestroyWindow(m_window);
}

void CWindowThread::Call(const std::function<void()>& function) const {
    auto task = std::make_unique<Task>(function);
    std::future<void> done = task->get_future();
    PostMessageW(m_window, kCallMessage, 0, reinterpret_cast<LPARAM>(task.release()));
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the window thread deletes the task
    if (done.wait_for(2 * kWindowDeadline) != std::future_status::ready) {
        std::fputs("The window thread has stopped answering.\n", stderr);
        std::fflush(nullptr);
        TerminateProcess(GetCurrentProcess(), 1);
    }
    done.get();
}

}  // namespace vx::test
