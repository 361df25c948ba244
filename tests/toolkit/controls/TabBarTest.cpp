/*
 * Drives tab bars with mouse and keyboard in a probe dialog: selecting, closing, scrolling, the
 * list of tabs and the context menu. AddBar sets a bar up before Run; inside the script, Locate
 * turns a part of a tab into a point to click, and Describe sums up order and selection in one
 * string. A point from Locate holds only until tabs close, scroll or change their width, so
 * scripts fetch it just before they need it.
 */
#include "gallery/ClosableTabBar.h"
#include "toolkit/core/ProbeDialog.h"
#include "toolkit/params/PagedTabBar.h"

namespace vx::test {
namespace {

class CTabMenu final : public CContextMenuProvider {
    void FillMenu(CContextMenu& menu) override {
        static constexpr MenuRow kRows[] = {{L"Close", CommandId::ClosePreview}};
        menu.Append(kRows);
    }
};

class TabBar : public ProbeDialogTest {
protected:
    CTabBar& AddBar(int tabCount) {
        CTabBar& bar = dialog.Add<CClosableTabBar>(tabCount);
        bar.SetRect({10, 100, 390, 126});
        return bar;
    }

    // Where a part of a tab is to be seen, once the bar has been painted.
    static Point Locate(CWindowDriver& user, CTabBar& bar, int index, Rect TabPlace::*part) {
        return user.OnWindowThread([&] {
            // UpdateWindow paints at once if a repaint is pending, so the places read next are
            // those now on screen. They are counted from the start of the row of tabs, hence the
            // scroll offset is taken off.
            UpdateWindow(bar.GetWindow());
            return (bar.GetTab(index)->GetPlace().*part).Center() - Point{bar.GetScrollOffset(), 0};
        });
    }

    // The tabs' numbers, the selected one in brackets.
    static std::wstring Describe(CWindowDriver& user, const CTabBar& bar) {
        return user.OnWindowThread([&] {
            std::wstring text;
            for (int index = 0; index < bar.GetTabCount(); ++index) {
                // Drops the four characters before the number, which each label must therefore
                // have. With the first of four tabs selected the result is [1]234.
                const std::wstring number = bar.GetTabLabel(index).substr(4);
                text += index == bar.GetSelectedIndex() ? L"[" + number + L"]" : number;
            }
            return text;
        });
    }
};

TEST_F(TabBar, APressSelectsTheTabUnderItAndShowsOnlyItsPage) {
    auto& panel = dialog.Add<CFilterParamGroup>();
    auto& bar = panel.Add<CPagedTabBar>(60);
    auto& first = bar.AddPage(L"Tab 1").AddLabel(L"first");
    auto& second = bar.AddPage(L"Tab 2").AddLabel(L"second");
    panel.SetRect({10, 100, 390, 200});
    Run([&](CWindowDriver& user, HWND) {
        const auto shown = [&] {
            return std::pair<bool, bool>(IsWindowVisible(first.GetWindow()),
                                         IsWindowVisible(second.GetWindow()));
        };
        EXPECT_EQ(shown(), std::pair(true, false));
        user.Click(bar.GetWindow(), Locate(user, bar, 1, &TabPlace::caption));
        EXPECT_EQ(shown(), std::pair(false, true));

        user.Click(bar.GetWindow(), Point{300, 15});
        user.OnWindowThread([&] {
            EXPECT_FALSE(bar.SelectTab(-1));
            EXPECT_FALSE(bar.SelectTab(2));
            // Showing the panel again must not bring up the page of the tab that is not selected.
            panel.Show(true);
        });
        EXPECT_EQ(Describe(user, bar), L"1[2]");
        EXPECT_EQ(shown(), std::pair(false, true));
    });
}

TEST_F(TabBar, ATabClosesOnlyWhenPressedAndReleasedOnItsOwnCross) {
    CTabBar& bar = AddBar(4);
    Run([&](CWindowDriver& user, HWND) {
        const HWND window = bar.GetWindow();
        const auto cross = [&](int index) { return Locate(user, bar, index, &TabPlace::cross); };
        // Pressing one cross and releasing on another closes neither tab, nor does a press on the
        // caption released on the cross of the same tab.
        user.Drag(window, cross(1), cross(2));
        user.Drag(window, Locate(user, bar, 0, &TabPlace::caption), cross(0));
        EXPECT_EQ(Describe(user, bar), L"[1]234");

        user.Click(window, cross(1));
        EXPECT_EQ(Describe(user, bar), L"[1]34");
        // The second click lands on the cross of the tab that has taken the closed one's place, and leaves
        // it be.
        const Point first = cross(0);
        user.DoubleClick(window, first);
        EXPECT_EQ(Describe(user, bar), L"[3]4");
        // The cross is still where both clicks went, so the second did hit it and was ignored.
        EXPECT_EQ(cross(0), first);
    });
}

TEST_F(TabBar, ScrollsByItsButtonsUntilTheLastTabShows) {
    CTabBar& bar = AddBar(9);
    const CPushButton& left = bar.GetTabList()->GetNextButton();
    const CPushButton& right = bar.GetTabList()->GetPreviousButton();
    Run([&](CWindowDriver& user, HWND) {
        user.WaitUntil("room to the right only", [&] { return right.IsEnabled() && !left.IsEnabled(); });
        user.MoveTo(right.GetWindow());
        user.Press();
        // The button is held, not clicked, and has to go on scrolling until it is disabled itself.
        user.WaitUntil("room to the left only", [&] { return left.IsEnabled() && !right.IsEnabled(); });
        user.Release();

        const Point last = Locate(user, bar, 8, &TabPlace::caption);
        EXPECT_EQ(user.OnWindowThread([&] { return bar.GetTooltipText(last); }), L"About Tab 9");
        user.Click(bar.GetWindow(), last);
        EXPECT_EQ(Describe(user, bar), L"12345678[9]");

        const auto offset = [&] { return user.OnWindowThread([&] { return bar.GetScrollOffset(); }); };
        const int before = offset();
        user.Click(left.GetWindow());
        EXPECT_LT(offset(), before);
    });
}

TEST_F(TabBar, AResizedBarKeepsTheSelectedTabInViewAndScrollsBackWhenAllFit) {
    CTabBar& bar = AddBar(3);
    bar.SelectTab(2);
    Run([&](CWindowDriver& user, HWND) {
        const auto offsetAtWidth = [&](int width) {
            return user.OnWindowThread([&] {
                // The bar must have its new offset by the time Invalidate returns, as it is read
                // in the same call.
                bar.SetRect(Rect::At({10, 100}, {width, 30}));
                bar.Invalidate();
                return bar.GetScrollOffset();
            });
        };
        EXPECT_EQ(offsetAtWidth(380), 0);
        // The selected tab is the last one; at 160 the three do not fit, so the bar has to scroll
        // to show it.
        EXPECT_GT(offsetAtWidth(160), 0);
        EXPECT_EQ(offsetAtWidth(380), 0);
    });
}

TEST_F(TabBar, TheListSelectsATabAndBringsItIntoView) {
    CTabBar& bar = AddBar(9);
    CTabDropDown& dropDown = *bar.GetTabList();
    Run([&](CWindowDriver& user, HWND window) {
        user.WaitUntil("a list to open", [&] { return dropDown.GetMenuButton().IsEnabled(); });
        user.Click(dropDown.GetMenuButton().GetWindow());
        const HWND popup = user.WaitForPopup(window);
        // Moving in the open list selects the tab at once and leaves the list open for the click
        // that follows.
        user.PressKey(VK_DOWN);
        EXPECT_EQ(Describe(user, bar), L"1[2]3456789");

        const HWND list = dropDown.GetList().GetWindow();
        user.Click(list, Point{40, user.GetSize(list).height - 8});
        user.WaitForClose(popup);
        EXPECT_EQ(Describe(user, bar), L"12345678[9]");
        EXPECT_LT(Locate(user, bar, 8, &TabPlace::cross).x, user.GetSize(bar.GetWindow()).width);
    });
}

TEST_F(TabBar, ARightPressSelectsBeforeTheMenuOpensEvenOnACross) {
    CTabBar& bar = AddBar(3);
    bar.SetContextMenuProvider(GetContextMenuProvider<CTabMenu>());
    Run([&](CWindowDriver& user, HWND) {
        // The left button would close the tab here; the right one selects it, and all three tabs
        // are still there when the menu is used.
        user.RightClick(bar.GetWindow(), Locate(user, bar, 2, &TabPlace::cross));
        EXPECT_EQ(Describe(user, bar), L"12[3]");
        user.ChooseMenuItem(L"Close");
        EXPECT_EQ(Events(user), "command40004");
    });
}

}  // namespace
}  // namespace vx::test
