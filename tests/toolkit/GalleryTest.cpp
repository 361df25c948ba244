#include <gtest/gtest.h>

#include "gallery/GalleryDialog.h"
#include "support/ResourceCensus.h"
#include "support/WindowDriver.h"

namespace vx::test {
namespace {

void VisitGallery() {
    GalleryValues values;
    CGalleryDialog gallery(values);
    CWindowDriver::Run([&] { gallery.Run(); },
                       [&](CWindowDriver& user) {
                           const HWND window = user.WaitForWindow(CGalleryDialog::kTitle);
                           const COLORREF black = user.GetPixel(window, {2, 2});
                           user.Click(user.Find(window, L"Silver Theme"));
                           EXPECT_GT(GetGValue(user.GetPixel(window, {2, 2})), GetGValue(black));

                           // A list, a menu and a nested dialog, each opened and closed once.
                           user.Click(user.Find(window, L"Gentle"));
                           const HWND list = user.WaitForPopup(window);
                           user.PressKey(VK_ESCAPE);
                           user.WaitForClose(list);
                           user.Click(user.Find(window, L"Portrait Size"));
                           user.ChooseMenuItem(L"Small (4x6 - 8x10)");
                           user.Click(user.Find(window, L"Form Dialog"));
                           const HWND form = user.WaitForWindow(L"Sample Form");
                           user.PressKey(VK_ESCAPE);
                           user.WaitForClose(form);

                           user.PressKey(VK_ESCAPE);
                           user.WaitForClose(window);
                       });
}

TEST(Gallery, FiftyVisitsLeaveNothingBehind) {
    VisitGallery();  // fills the system's own caches
    KillThreadTimers();
    const ResourceCensus before = ResourceCensus::Take();
    for (int visit = 0; visit < 50; ++visit) VisitGallery();
    EXPECT_EQ(ResourceCensus::Take(), before);
    EXPECT_EQ(KillThreadTimers(), 0);
}

TEST(ResourceCensus, NoticesOneOfEachKind) {
    KillThreadTimers();
    const auto makeWindow = [] {
        return CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    };
    const HWND first = makeWindow();  // brings the input method's window with it
    const ResourceCensus before = ResourceCensus::Take();
    const HWND second = makeWindow();
    const UniqueMenu menu(CreatePopupMenu());
    const UniqueBrush brush(CreateSolidBrush(1));
    SetTimer(nullptr, 0, 60000, nullptr);

    EXPECT_EQ(ResourceCensus::Take(),
              (ResourceCensus{before.windows + 1, before.menus + 1, before.gdiObjects + 1}));
    EXPECT_EQ(KillThreadTimers(), 1);
    DestroyWindow(second);
    DestroyWindow(first);
}

}  // namespace
}  // namespace vx::test
