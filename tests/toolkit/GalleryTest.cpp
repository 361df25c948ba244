/*
 * Drives a real gallery dialog by mouse and keyboard to check that repeated visits leave no
 * resources behind, that the tree folds and renames, and that a double click closes a single tab.
 * The dialog runs on the test's thread while the script plays on another, so the folding, captions
 * and tab counts are read through OnWindowThread between actions. The last test checks the
 * resource counting itself, without a dialog, since the leak test rests on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "gallery/GalleryDialog.h"
#include "support/ResourceCensus.h"
#include "support/WindowDriver.h"
#include "toolkit/controls/TabBar.h"
#include "toolkit/controls/TreeControl.h"

namespace vx::test {
namespace {

// Opens the gallery, plays `script` on its window, and closes it with Escape.
void UseGallery(const std::function<void(CWindowDriver&, HWND, CGalleryDialog&)>& script) {
    GalleryValues values;
    CGalleryDialog gallery(values);
    CWindowDriver::Run([&] { gallery.Run(); },
                       [&](CWindowDriver& user) {
                           const HWND window = user.WaitForWindow(CGalleryDialog::kTitle);
                           script(user, window, gallery);
                           user.PressKey(VK_ESCAPE);
                           user.WaitForClose(window);
                       });
}

void VisitGallery() {
    UseGallery([](CWindowDriver& user, HWND window, CGalleryDialog&) {
        // Sampled before the theme changes, to compare with the same point afterwards. The green
        // channel alone serves as the measure of brightness.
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
    });
}

TEST(Gallery, FiftyVisitsLeaveNothingBehind) {
    VisitGallery();  // fills the system's own caches
    // Starts from no timers, so that the last check sees only those left by the fifty visits.
    KillThreadTimers();
    const ResourceCensus before = ResourceCensus::Take();
    for (int visit = 0; visit < 50; ++visit) VisitGallery();
    EXPECT_EQ(ResourceCensus::Take(), before);
    // The census does not include timers, so they are counted apart.
    EXPECT_EQ(KillThreadTimers(), 0);
}

// Searches depth first, testing a child before its own children, so the first match in that order
// wins. The caption of the parent passed in is not tested, and nullptr means no match.
CGenericControl* FindByCaption(CGenericControl& parent, std::wstring_view caption) {
    for (int index = 0; index < parent.GetChildCount(); ++index) {
        CGenericControl& child = *parent.GetChild(index);
        if (child.GetCaption() == caption) return &child;
        if (CGenericControl* found = FindByCaption(child, caption)) return found;
    }
    return nullptr;
}

TEST(Gallery, TheTreeFoldsByItsMenuAndItsKeysAndRenamesAnItem) {
    UseGallery([](CWindowDriver& user, HWND window, CGalleryDialog& gallery) {
        const HWND view = user.Find(window, L"Tree");
        auto& tree = dynamic_cast<CTreeControl&>(*FindByCaption(gallery, L"Tree"));
        // + for an expanded group, - for a folded one.
        const auto groups = [&] {
            return user.OnWindowThread([&] {
                std::string signs;
                for (int i = 0; i < tree.GetRoot().GetChildCount(); ++i)
                    signs += tree.GetRoot().GetChild(i)->IsExpanded() ? '+' : '-';
                return signs;
            });
        };
        // The gallery starts with the middle one of its three groups folded.
        EXPECT_EQ(groups(), "+-+");

        user.RightClick(view);
        const std::vector<MenuItem> items = user.GetMenuItems();
        // Has to stop the script on failure, since the lines below index both items.
        ASSERT_EQ(items.size(), 2U);
        EXPECT_EQ(items[0].text + L" " + items[0].shortcut, L"Expand All Ctrl+Plus");
        EXPECT_EQ(items[1].text + L" " + items[1].shortcut, L"Collapse All Ctrl+Minus");
        user.ChooseMenuItem(L"Collapse All");
        EXPECT_EQ(groups(), "---");
        user.PressKey(VK_OEM_PLUS, {VK_CONTROL});
        EXPECT_EQ(groups(), "+++");
        user.PressKey(VK_OEM_MINUS, {VK_CONTROL});
        EXPECT_EQ(groups(), "---");
        // Unfolds the groups again: with all of them folded, the second row would be the second
        // group.
        user.PressKey(VK_OEM_PLUS, {VK_CONTROL});

        // The second row is the first item of the first group.
        const Point second = user.OnWindowThread([&] {
            const Rect row = tree.GetRows().at(1).rect;
            return Point{row.left + 60, (row.top + row.bottom) / 2};
        });
        user.Click(view, second);
        user.Click(user.Find(window, L"Rename"));
        // Selects to the end of the line, so that the typed text replaces the old caption.
        user.PressKey(VK_END, {VK_SHIFT});
        user.Type(L"Window Light");
        user.PressKey(VK_RETURN, {VK_CONTROL});
        EXPECT_EQ(user.OnWindowThread([&] { return tree.GetRoot().GetChild(0)->GetChild(0)->caption; }),
                  L"Window Light");
        EXPECT_EQ(user.GetFocus(), view);
    });
}

// Collects the descendants of the given type, each parent before its children and siblings by
// index. The parent passed in is not included.
template <typename Control>
std::vector<Control*> FindAll(CGenericControl& parent) {
    std::vector<Control*> found;
    for (int index = 0; index < parent.GetChildCount(); ++index) {
        CGenericControl& child = *parent.GetChild(index);
        if (auto* control = dynamic_cast<Control*>(&child)) found.push_back(control);
        for (Control* inner : FindAll<Control>(child)) found.push_back(inner);
    }
    return found;
}

// Only the selected tab of the crowded bar has its cross, and the next tab slides under the second click.
TEST(Gallery, ADoubleClickOnACrossClosesOneTab) {
    UseGallery([](CWindowDriver& user, HWND, CGalleryDialog& gallery) {
        // The last bar in that order is the crowded one.
        CTabBar& bar = *FindAll<CTabBar>(gallery).back();
        const auto describe = [&] {
            return user.OnWindowThread(
                [&] { return std::pair(bar.GetTabCount(), bar.GetTabLabel(bar.GetSelectedIndex())); });
        };
        EXPECT_EQ(describe(), std::pair(9, std::wstring(L"Tab 1")));
        const Point cross = user.OnWindowThread([&] {
            // Carries out a pending paint first, so that the place of the cross is read after it.
            UpdateWindow(bar.GetWindow());
            return bar.GetTab(0)->GetPlace().cross.Center();
        });
        // Both clicks land on the same point. If each closed a tab, seven would be left instead of
        // eight.
        user.DoubleClick(bar.GetWindow(), cross);
        EXPECT_EQ(describe(), std::pair(8, std::wstring(L"Tab 2")));
    });
}

TEST(ResourceCensus, NoticesOneOfEachKind) {
    // A timer left by an earlier test would otherwise add to the count of one expected below.
    KillThreadTimers();
    const auto makeWindow = [] {
        return CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    };
    const HWND first = makeWindow();  // brings the input method's window with it
    const ResourceCensus before = ResourceCensus::Take();
    const HWND second = makeWindow();
    const UniqueMenu menu(CreatePopupMenu());
    const UniqueBrush brush(CreateSolidBrush(1));
    // Without a window the timer belongs to the thread, which is the kind KillThreadTimers counts.
    SetTimer(nullptr, 0, 60000, nullptr);

    // One more window, one more menu, and the brush as one more GDI object. The timer does not
    // show here, only in the count that follows.
    EXPECT_EQ(ResourceCensus::Take(),
              (ResourceCensus{before.windows + 1, before.menus + 1, before.gdiObjects + 1}));
    EXPECT_EQ(KillThreadTimers(), 1);
    DestroyWindow(second);
    DestroyWindow(first);
}

}  // namespace
}  // namespace vx::test
