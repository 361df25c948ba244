#include "bench/PreviewDrag.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "devhost/DisplayPixels.h"
#include "platform/UniqueHandle.h"
#include "support/Sleep.h"
#include "support/WindowDriver.h"

namespace bench {
namespace {

using namespace vx;
using Clock = std::chrono::steady_clock;

constexpr int kMoveMs = 30;
constexpr int kMoves = 100;     // 3 s
constexpr int kStepPixels = 3;  // about a step of Fine's value
constexpr int kSwing = 20;      // moves from the start to either side, which stays short of either end
constexpr int kQuietMs = 1500;  // without a new picture or much work, the preview has settled
constexpr int kDeadlineMs = 60'000;

// The window thread's, and read by the script only while that thread waits for it.
int tilesShown = 0;
int tilesAtLastPicture = 0;
std::vector<Clock::time_point> pictures;
WNDPROC viewProcedure = nullptr;

abi::OSErr CountDisplayPixels(const abi::PixelMap* map, const abi::Rect32* source, std::int32_t row,
                              std::int32_t column, void* dc) {
    ++tilesShown;
    return devhost::DisplayPixels(map, source, row, column, dc);
}

// The host draws each tile of a new result as it comes, and the view shows them together in a paint of the
// whole view; an old result it shows from its own bitmaps, and while the jobs run it repaints only the
// progress box. So the first paint of the whole view after the host drew shows a new picture.
LRESULT CALLBACK WatchView(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return CallWindowProcW(viewProcedure, window, message, wParam, lParam);
    RECT update{}, client{};
    GetUpdateRect(window, &update, FALSE);
    GetClientRect(window, &client);
    const LRESULT result = CallWindowProcW(viewProcedure, window, message, wParam, lParam);
    if (tilesShown != tilesAtLastPicture && EqualRect(&update, &client)) {
        pictures.push_back(Clock::now());
        tilesAtLastPicture = tilesShown;
    }
    return result;
}

HWND FindView(test::CWindowDriver& user, HWND window) {
    return user.OnWindowThread([&] {
        RECT client{};
        GetClientRect(window, &client);
        POINT middle{client.right / 2, client.bottom / 2};
        ClientToScreen(window, &middle);
        return WindowFromPoint(middle);
    });
}

Clock::time_point LastPicture(test::CWindowDriver& user) {
    return user.OnWindowThread([] { return pictures.empty() ? Clock::time_point{} : pictures.back(); });
}

// Of all the process's threads, in 100 ns units.
std::uint64_t ProcessorTime() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto count = [](FILETIME time) {
        return std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
    };
    return count(kernel) + count(user);
}

// Until a picture has come, and then none for a while, in which the process has hardly worked: a frame
// that takes longer than that is not taken for the end.
void WaitUntilSettled(test::CWindowDriver& user) {
    constexpr std::uint64_t kBusyUnits = kQuietMs * 10'000 / 4;  // a quarter of one processor
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kDeadlineMs);
    for (;;) {
        const std::uint64_t before = ProcessorTime();
        test::SleepMs(kQuietMs);
        const Clock::time_point last = LastPicture(user);
        if (last != Clock::time_point{} && Clock::now() - last > std::chrono::milliseconds(kQuietMs) &&
            ProcessorTime() - before < kBusyUnits)
            return;
        if (Clock::now() > deadline) throw std::runtime_error("the preview did not settle");
    }
}

// What the view shows, once pending paints are done.
std::vector<std::uint32_t> CaptureView(test::CWindowDriver& user, HWND view) {
    return user.OnWindowThread([&] {
        RedrawWindow(view, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        RECT client{};
        GetClientRect(view, &client);
        const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32}};
        void* bits = nullptr;
        const UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        const HDC screen = GetDCEx(view, nullptr, DCX_CACHE);
        const HDC memory = CreateCompatibleDC(screen);
        const HGDIOBJ previous = SelectObject(memory, bitmap.get());
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
        GdiFlush();
        SelectObject(memory, previous);
        DeleteDC(memory);
        ReleaseDC(view, screen);
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        return std::vector<std::uint32_t>(pixels, pixels + std::size_t{1} * client.right * client.bottom);
    });
}

// Whether the view shows the picture of the slider's value, which it shows again after a step away and back
// (each waited for). A step that changes nothing could not tell one value's picture from another's.
bool ShowsPictureOfValue(test::CWindowDriver& user, HWND view) {
    const std::vector<std::uint32_t> shown = CaptureView(user, view);
    user.PressKey(VK_UP);
    WaitUntilSettled(user);
    const std::vector<std::uint32_t> stepped = CaptureView(user, view);
    user.PressKey(VK_DOWN);
    WaitUntilSettled(user);
    const std::vector<std::uint32_t> back = CaptureView(user, view);
    if (stepped == back) throw std::runtime_error("a step of the slider did not change the picture");
    return shown == back;
}

// Where the pointer is after `move` moves: right, left, then right again.
int OffsetAfter(int move) {
    const int phase = (move + kSwing) % (4 * kSwing);
    return kStepPixels * (phase < 2 * kSwing ? phase - kSwing : 3 * kSwing - phase);
}

}  // namespace

DragFigures MeasureDrag(devhost::Module module, DragView view,
                        const std::function<void(const devhost::Module&)>& run) {
    module.displayPixels = CountDisplayPixels;
    Clock::time_point firstMove, release;
    std::vector<Clock::time_point> shown;
    bool finalShown = false;

    const auto script = [&](test::CWindowDriver& user) {
        const HWND window = user.WaitForWindow(L"Vellumatrix");
        const HWND preview = FindView(user, window);
        user.OnWindowThread([&] {
            viewProcedure = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(preview, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchView)));
        });
        // Before the view could show the new zoom, so that the picture that it shows is seen.
        if (view == DragView::ActualSize) user.PressKey('0', {VK_CONTROL, VK_MENU});
        WaitUntilSettled(user);

        const HWND fine = user.Find(window, L"Fine");
        user.MoveTo(fine, Point{140, 10});
        POINT start{};
        GetCursorPos(&start);
        user.Press();
        firstMove = Clock::now();
        for (int move = 1; move <= kMoves; ++move) {
            std::this_thread::sleep_until(firstMove + std::chrono::milliseconds(kMoveMs * (move - 1)));
            SetCursorPos(start.x + OffsetAfter(move), start.y);
        }
        std::this_thread::sleep_until(firstMove + std::chrono::milliseconds(kMoveMs * kMoves));
        release = Clock::now();
        user.Release();
        WaitUntilSettled(user);

        shown = user.OnWindowThread([&] { return pictures; });
        finalShown = ShowsPictureOfValue(user, preview);
        user.OnWindowThread(
            [&] { SetWindowLongPtrW(preview, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(viewProcedure)); });
        user.Click(user.Find(window, L"OK"));
        user.WaitForClose(window);
    };
    test::CWindowDriver::Run([&] { run(module); }, script);

    std::erase_if(shown, [&](Clock::time_point at) { return at < firstMove; });
    if (shown.empty()) throw std::runtime_error("the preview showed nothing new");
    DragFigures figures{.pictures = static_cast<int>(shown.size()), .finalShown = finalShown};
    Clock::time_point previous = firstMove;
    for (const Clock::time_point at : shown) {
        figures.longestGap =
            std::max(figures.longestGap, std::chrono::duration<double>(at - previous).count());
        previous = at;
    }
    figures.releaseToLast = std::max(0.0, std::chrono::duration<double>(shown.back() - release).count());
    return figures;
}

}  // namespace bench
