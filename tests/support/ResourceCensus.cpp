#include "support/ResourceCensus.h"

#include "platform/Win32.h"

namespace vx::test {

namespace {

// Wine takes the low word of a handle for the whole. Timer ids lie in the same range.
constexpr UINT_PTR kLastHandle = 0xFFFF;

}  // namespace

ResourceCensus ResourceCensus::Take() {
    ResourceCensus census;
    const WNDENUMPROC count = [](HWND window, LPARAM total) -> BOOL {
        const WNDENUMPROC countChild = [](HWND, LPARAM sum) -> BOOL {
            return ++*reinterpret_cast<int*>(sum);
        };
        EnumChildWindows(window, countChild, total);
        return countChild(window, total);
    };
    EnumThreadWindows(GetCurrentThreadId(), count, reinterpret_cast<LPARAM>(&census.windows));

    for (UINT_PTR handle = 1; handle <= kLastHandle; ++handle) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle))) ++census.gdiObjects;
        if (handle % 2 == 0 && IsMenu(reinterpret_cast<HMENU>(handle))) ++census.menus;
    }
    return census;
}

int KillThreadTimers() {
    int count = 0;
    for (UINT_PTR id = 1; id <= kLastHandle / 2; ++id) count += KillTimer(nullptr, id) != 0;
    return count;
}

}  // namespace vx::test
