#include "bench/PreviewLatency.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "devhost/DisplayPixels.h"
#include "imaging/tiles/ImageLayout.h"
#include "platform/Thread.h"
#include "support/Sleep.h"
#include "support/WindowDriver.h"

namespace bench {
namespace {

using namespace vx;
using Clock = std::chrono::steady_clock;

constexpr int kSteps = 9;
constexpr int kPauseMs = 600;  // the module falls idle between two steps, and has to start afresh
constexpr int kDeadlineMs = 30'000;

CEvent* tileShown;

// The preview keeps to its old bitmaps until every visible tile is done, and then shows them in one paint.
// Thumbnails are smaller than any of its tiles.
abi::OSErr WatchDisplayPixels(const abi::PixelMap* map, const abi::Rect32* source, std::int32_t row,
                              std::int32_t column, void* dc) {
    if (map->bounds.right - map->bounds.left > kFullTileSize) tileShown->Set();
    return devhost::DisplayPixels(map, source, row, column, dc);
}

double TimeOneStep(test::CWindowDriver& user) {
    test::SleepMs(kPauseMs);
    tileShown->Wait(0);
    const Clock::time_point start = Clock::now();
    user.PressKey(VK_UP);
    if (!tileShown->Wait(kDeadlineMs)) throw std::runtime_error("the preview did not change");
    return std::chrono::duration<double>(user.OnWindowThread(Clock::now) - start).count();
}

}  // namespace

double MeasurePreviewLatency(devhost::Module module, const std::function<void(const devhost::Module&)>& run) {
    CEvent shown;
    tileShown = &shown;
    module.displayPixels = WatchDisplayPixels;

    std::vector<double> seconds;
    const auto script = [&](test::CWindowDriver& user) {
        const HWND window = user.WaitForWindow(L"Vellumatrix");
        user.Click(user.Find(window, L"Fine"));
        user.PressKey('0', {VK_CONTROL, VK_MENU});
        test::SleepMs(kPauseMs);
        for (int step = 0; step < kSteps; ++step) seconds.push_back(TimeOneStep(user));
        user.Click(user.Find(window, L"OK"));
        user.WaitForClose(window);
    };
    test::CWindowDriver::Run([&] { run(module); }, script);

    std::ranges::sort(seconds);
    return seconds[kSteps / 2];
}

}  // namespace bench
