/*
 * Carries functions from other threads to the thread that built the object. Each call wraps its
 * function in a heap-allocated task and posts the pointer to a message-only window, whose
 * procedure runs it when that thread next dispatches messages, even from a modal loop of the
 * system's. The caller blocks on the task's future, which also brings back an exception. When no
 * answer comes, the thread's state is read from outside and printed, and the process ends.
 */
#include "support/WindowThread.h"

#include <cstdio>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vx::test {

namespace {

constexpr UINT kCallMessage = WM_APP;

using Task = std::packaged_task<void()>;

LRESULT CALLBACK RunTasks(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kCallMessage) return DefWindowProcW(window, message, wParam, lParam);
    // Takes over the task that the poster released, so that it is deleted once run. A packaged
    // task stores what its function throws in the future, so nothing escapes into the system's
    // dispatching.
    const std::unique_ptr<Task> task(reinterpret_cast<Task*>(lParam));
    (*task)();
    return 0;
}

std::string DescribeHandle(HWND window) {
    char text[24] = "";
    std::snprintf(text, sizeof text, "%p", static_cast<void*>(window));
    return text;
}

// Neither call sends the window a message.
std::string DescribeWindow(HWND window) {
    wchar_t className[64] = L"";
    wchar_t title[64] = L"";
    GetClassNameW(window, className, std::size(className));
    InternalGetWindowText(window, title, std::size(title));
    RECT rect{};
    GetWindowRect(window, &rect);
    char place[96] = "";
    std::snprintf(place, sizeof place, " at %ld,%ld to %ld,%ld", rect.left, rect.top, rect.right,
                  rect.bottom);
    std::string text = DescribeHandle(window) + ' ' + Narrow(className) + " \"" + Narrow(title) + '"' + place;
    if (!IsWindowVisible(window)) text += ", hidden";
    if (!IsWindowEnabled(window)) text += ", disabled";
    if (IsIconic(window)) text += ", minimised";
    if (IsZoomed(window)) text += ", maximised";
    return text;
}

}  // namespace

std::string Narrow(std::wstring_view text) {
    std::string narrow;
    // Each wchar_t outside printable ASCII becomes a question mark, so a surrogate pair gives two.
    for (const wchar_t c : text) narrow += L' ' <= c && c <= L'~' ? static_cast<char>(c) : '?';
    return narrow;
}

CWindowThread::CWindowThread()
    : m_window(
          CreateWindowExW(0, L"Message", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {
    if (!m_window) throw std::runtime_error("cannot make a window");
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RunTasks));
}

CWindowThread::~CWindowThread() {
    // Windows lets only the creating thread destroy a window, so the object must die on the thread
    // that made it.
    DestroyWindow(m_window);
}

// Must come from another thread: the window thread would wait here for a message that it alone can
// dispatch.
void CWindowThread::Call(const std::function<void()>& function) const {
    auto task = std::make_unique<Task>(function);
    std::future<void> done = task->get_future();
    PostMessageW(m_window, kCallMessage, 0, reinterpret_cast<LPARAM>(task.release()));
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the window thread deletes the task
    if (done.wait_for(2 * kWindowDeadline) != std::future_status::ready) {
        std::fprintf(stderr, "The window thread has stopped answering. %s\n", Describe().c_str());
        // TerminateProcess runs no exit handlers, so the buffered output of all streams is written
        // out first.
        std::fflush(nullptr);
        TerminateProcess(GetCurrentProcess(), 1);
    }
    done.get();
}

std::string CWindowThread::Describe() const {
    const DWORD threadId = GetWindowThreadProcessId(m_window, nullptr);
    GUITHREADINFO info{.cbSize = sizeof info};
    std::string text = "The window thread";
    if (!GetGUIThreadInfo(threadId, &info)) return text + " tells nothing of itself.";
    if (info.flags & GUI_INMENUMODE)
        text += (info.flags & GUI_SYSTEMMENUMODE) ? ", in a window menu" : ", in a menu";
    if (info.flags & GUI_INMOVESIZE) text += ", moving or sizing a window";
    text += "; active " + DescribeHandle(info.hwndActive) + ", focus " + DescribeHandle(info.hwndFocus) +
            ", capture " + DescribeHandle(info.hwndCapture) + "; its windows:";
    std::vector<HWND> windows;
    EnumThreadWindows(
        threadId,
        [](HWND window, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (const HWND window : windows) text += "\n    " + DescribeWindow(window);
    return text;
}

}  // namespace vx::test
