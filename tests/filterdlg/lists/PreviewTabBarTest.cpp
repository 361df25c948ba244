/*
 * Checks the tab bar in which each tab keeps its own values and history, together with the list of
 * its tabs. Tests describe the whole bar as one string of Fine values with the selected tab in
 * brackets, so a wrong selection, order or value shows up in a single comparison. The selected
 * tab's values are the live ones; the others are read from their stored previews. Clicks go to the
 * caption or the cross of a tab, and calls on the bar itself cover what needs no mouse.
 */
#include "filterdlg/lists/ListsTest.h"

namespace vx::test {
namespace {

class PreviewTabs : public ListsTest {
protected:
    // One tab for each value of Fine, the last one selected.
    void MakeTabs(std::initializer_list<int> values) {
        for (const int& value : values) {
            // The dialog already has one tab, which takes the first value. Comparing addresses,
            // not values, finds the first element even if its value occurs again.
            if (&value != values.begin()) tabs.AddTab();
            SetFine(value);
        }
    }

    // The tabs' values of Fine, the selected one in brackets.
    std::string Describe() {
        std::string text;
        for (int index = 0; index < tabs.GetTabCount(); ++index) {
            // Edits go to the live list, so the value of the selected tab is taken from there.
            text += index == tabs.GetSelectedIndex()
                        ? "[" + std::to_string(Fine()) + "]"
                        : std::to_string(tabs.GetPreview(index)->GetValue(param::kFine));
        }
        EXPECT_EQ(std::ssize(application.GetSession().GetPreviews()), tabs.GetTabCount());
        return text;
    }

    void Click(CWindowDriver& user, int index, Rect TabPlace::*part) {
        user.Click(tabs.GetWindow(), user.OnWindowThread([&] {
            // Carries out any pending paint first, so that the tab's place is read after the bar
            // has been drawn in its present state.
            UpdateWindow(tabs.GetWindow());
            return (tabs.GetTab(index)->GetPlace().*part).Center();
        }));
    }

    CPreviewTabBar& tabs = dialog.tabs;
};

// A new tab starts with the values and the history of the one selected before it. The first tab
// therefore has one step and the third has three: 1, 2 and its own 3. The edit to 9 stays with the
// first tab.
TEST_F(PreviewTabs, EachTabKeepsItsOwnValuesAndHistory) {
    MakeTabs({1, 2, 3});
    Run([&](CWindowDriver& user) {
        const auto state = [&] {
            return user.OnWindowThread([&] {
                return std::pair(Describe(), application.GetSession().GetHistory().GetEntries().size());
            });
        };
        Click(user, 0, &TabPlace::caption);
        EXPECT_EQ(state(), std::pair(std::string("[1]23"), std::size_t{1}));
        user.OnWindowThread([&] { SetFine(9); });
        Click(user, 2, &TabPlace::caption);
        EXPECT_EQ(state(), std::pair(std::string("92[3]"), std::size_t{3}));
    });
    // A tab in the background explains itself by its values, the selected one just by its label.
    EXPECT_EQ(tabs.GetTab(0)->GetTooltip(), L"Fine Detail Smoothing = +9");
    EXPECT_EQ(tabs.GetTab(2)->GetTooltip(), L"Preview 3 ");
}

// Closing a tab in the background leaves the selected 4 alone. Closing the selected last tab
// selects the one to its left, and closing the selected first tab selects the one to its right.
// The last remaining tab cannot be closed and is numbered from 1 again.
TEST_F(PreviewTabs, ACrossClosesItsTabAndSparesTheEditsOfTheSelectedOne) {
    MakeTabs({1, 2, 3, 4});
    Run([&](CWindowDriver& user) {
        const auto close = [&](int index) {
            Click(user, index, &TabPlace::cross);
            return user.OnWindowThread([&] { return Describe(); });
        };
        EXPECT_EQ(close(0), "23[4]");
        EXPECT_EQ(close(2), "2[3]");
        Click(user, 0, &TabPlace::caption);
        EXPECT_EQ(close(0), "[3]");
    });
    EXPECT_FALSE(tabs.CloseCurrentTab());
    EXPECT_EQ(tabs.GetTabLabel(0), L"Preview 1 ");
}

TEST_F(PreviewTabs, ASeriesIsNamedByItsParameterUntilOneTabIsLeft) {
    MakeTabs({1, 2});
    // The selected tab counts as part of the series, so asking for three adds two. They copy its
    // value and the selection stays where it is.
    EXPECT_EQ(tabs.AddTabs(3), 2);
    EXPECT_EQ(Describe(), "1[2]22");
    for (const int index : {0, 1, 2}) tabs.GetTab(index)->SetBracketParameter(param::kFine);
    SetFine(-4);
    EXPECT_EQ(DescribeRows(tabs.GetTabList()->GetList()), L"Fine +1|[Fine -4]|Fine +2|Preview 4 |");

    tabs.CloseOtherTabs();
    EXPECT_EQ(Describe(), "[-4]");
    EXPECT_EQ(tabs.GetTabLabel(0), L"Preview 1 ");
}

// One tab and 98 more make 99. The next series wants four further tabs but gets one, which reaches
// the limit of 100.
TEST_F(PreviewTabs, StopAtAHundred) {
    EXPECT_EQ(tabs.AddTabs(99), 98);
    EXPECT_EQ(tabs.AddTabs(5), 1);
    EXPECT_EQ(tabs.AddTabs(5), 0);
    EXPECT_FALSE(tabs.AddTab());
    EXPECT_EQ(application.GetSession().GetPreviews().size(), 100u);
}

// One flag for each command, in the order of the list below. A single tab offers nothing. With two
// tabs, the second offers the way to the first and previous one, the first the way to the next and
// last.
TEST_F(PreviewTabs, OfferOnlyTheCommandsThatLeadSomewhere) {
    const auto offered = [&] {
        using enum CommandId;
        std::string flags;
        for (const CommandId id :
             {ClosePreview, CloseOtherPreviews, FirstPreview, PreviousPreview, NextPreview, LastPreview})
            flags += tabs.IsCommandEnabled(id) ? 'x' : '-';
        return flags;
    };
    EXPECT_EQ(offered(), "------");
    tabs.AddTab();
    EXPECT_EQ(offered(), "xxxx--");
    tabs.SelectTab(0);
    EXPECT_EQ(offered(), "xx--xx");
}

TEST_F(PreviewTabs, TheirListShowsEveryPreviewAndSelectsTheOnePicked) {
    MakeTabs({1, 2, 3});
    CTabDropDown& list = *tabs.GetTabList();
    Run([&](CWindowDriver& user) {
        const HWND popup = OpenWithThumbnails(user, list);
        for (const int row : {0, 1, 2}) WaitForThumbnail(user, list, row, row + 1);
        user.OnWindowThread([&] {
            EXPECT_EQ(list.GetList().GetRoot().GetChild(0)->secondText, L"Fine Detail Smoothing = +1");
            // The selected tab has no summary in the list.
            EXPECT_EQ(list.GetList().GetRoot().GetChild(2)->secondText, L"");
            // The third tab is selected, so its thumbnail has to be made again while the popup is
            // open.
            SetFine(7);  // shortcuts work while a list is open
        });
        WaitForThumbnail(user, list, 2, 7);
        user.PressKey(VK_HOME);
        EXPECT_EQ(user.OnWindowThread([&] { return Describe(); }), "[1]27");
        Pick(user, list, 1);
        user.WaitForClose(popup);
    });
    EXPECT_EQ(Describe(), "1[2]7");
}

}  // namespace
}  // namespace vx::test
