/*
 * Drives the drop-down lists of presets and of history steps through a real dialog with simulated
 * mouse and keyboard input, and the thumbnail renderer without a window. The fixtures put presets
 * or changed values into the application that ListsTest provides, then compare the list's rows,
 * the live values and the number of filter jobs started. Inside a script given to Run, values and
 * rows are read on the window thread; after Run has returned, the tests read them directly. Row
 * numbers count the rows on show, so a collapsed group takes up a single row.
 */
#include "dialogs/PresetTree.h"
#include "filterdlg/lists/ListsTest.h"

namespace vx::test {
namespace {

class PresetList : public ListsTest {
protected:
    // Stores a preset that holds just a value of Fine and returns its id. The drop-down is not
    // rebuilt here, so a caller that looks at the rows without opening the list has to call
    // BuildList first.
    PresetId Save(std::wstring_view name, std::wstring_view group, int fine = 0) {
        CValueDataList values;
        values.Add({param::kFine, fine});
        return application.GetPresets().SavePreset(name, group, L"notes", values)->GetId();
    }

    // Building first makes sure that child 0, the built-in group, is there to be collapsed. The
    // collapsed state has to outlast later rebuilds, because the tests count their rows from this
    // one.
    void CollapseBuiltInPresets() {
        presets.BuildList();
        presets.GetList().GetRoot().GetChild(0)->SetExpanded(false);
    }

    CFilterPresetDropDown& presets = dialog.presets;
};

// Upper case sorts before lower case, so "B" comes before "a" although "a" was saved first. Within
// "a" the presets keep the order of saving, z before w. The preset without a group stands under
// "Custom Presets", ahead of the named groups.
TEST_F(PresetList, GroupsFollowTheBuiltInOnesInCharacterOrderAndStayCollapsed) {
    CollapseBuiltInPresets();
    Save(L"z", L"a");
    Save(L"y", L"B");
    Live().SetValue(param::kSettings, Save(L"x", L""));
    Save(L"w", L"a");
    presets.BuildList();
    EXPECT_EQ(DescribeRows(presets.GetList()), L"Generic Presets|Custom Presets|[x]|B|y|a|z|w|");
    EXPECT_EQ(presets.GetList().GetSelection()->secondText, L"notes");
    EXPECT_FALSE(presets.GetList().GetRoot().GetChild(1)->selectable);

    // Fills the same tree again with other options: the built-in group is left out and nothing is
    // selected. Child 1 of the root was "Custom Presets" before and is "B" now.
    FillPresetTree(presets.GetList(), application.GetPresets(),
                   {.selectableGroups = true, .genericFirst = false});
    EXPECT_EQ(DescribeRows(presets.GetList()), L"Custom Presets|x|B|y|a|z|w|");
    EXPECT_TRUE(presets.GetList().GetRoot().GetChild(1)->selectable);
}

TEST_F(PresetList, APickOrAKeyAppliesThePreset) {
    Run([&](CWindowDriver& user) {
        const HWND popup = Open(user, presets);
        Pick(user, presets, 3);
        user.WaitForClose(popup);
        EXPECT_EQ(user.OnWindowThread([&] { return Fine(); }), 8);
        user.Find(dialog.GetWindow(), L"Smoothing: Medium");

        // The list is closed by now, so the key reaches the drop-down itself and applies the next
        // preset without opening anything.
        user.PressKey(VK_DOWN);
        user.Find(dialog.GetWindow(), L"Smoothing: High");
    });
    EXPECT_EQ(Fine(), 10);
    EXPECT_EQ(application.GetSession().GetValueList().GetValue(param::kSettings), preset::kSmoothingHigh);
    // The pick and the key press each leave a step of their own, and the second is the current
    // one.
    EXPECT_EQ(DescribeRows(dialog.history.GetList()), L"<initial settings>|Preset|[Preset]|");
    EXPECT_EQ(application.jobs, 0);
}

// The rows are the built-in group, "Mine", "gone" and "kept", numbered from 0. The open list keeps
// these rows while the library changes beneath it, so "kept" still gets its thumbnail in row 3.
TEST_F(PresetList, OutlivesAReloadOfTheLibraryWhileItsThumbnailsAreBeingMade) {
    const PresetId gone = Save(L"gone", L"Mine", 5);
    const PresetId kept = Save(L"kept", L"Mine", 6);
    CollapseBuiltInPresets();
    bool reloaded = false;
    // Replaces the handler that counts jobs. The library changes within the first start of the
    // filter; later starts return at once, since each reload would otherwise save the twenty
    // presets again.
    application.GetFilter().onStart = [&](CImageTile&) {
        if (std::exchange(reloaded, true)) return;
        EXPECT_TRUE(application.GetPresets().DeletePreset(gone));
        for (wchar_t letter = L'a'; letter <= L't'; ++letter) Save({&letter, 1}, L"Others");
        application.GetPresets().LoadPresets(folder.GetPath());
    };
    Run([&](CWindowDriver& user) {
        OpenWithThumbnails(user, presets);
        WaitForThumbnail(user, presets, 3, 6);
        // Row 2 still shows the deleted preset. Picking it must leave the preset selector at 0,
        // and the row has to be gone afterwards, which moves "kept" up to row 2 for the second
        // pick.
        Pick(user, presets, 2);
        user.OnWindowThread([&] {
            EXPECT_EQ(Live().GetValue(param::kSettings), 0);
            EXPECT_FALSE(FindPresetItem(presets.GetList(), gone));
        });
        Open(user, presets);
        Pick(user, presets, 2);
    });
    EXPECT_EQ(Fine(), 6);
    EXPECT_EQ(Live().GetValue(param::kSettings), kept);
}

class HistoryList : public ListsTest {
protected:
    CUndoRedoDropDown& history = dialog.history;
};

TEST_F(HistoryList, ItsButtonsStepAndItsEntriesJump) {
    Run([&](CWindowDriver& user) {
        const HWND undo = user.Find(dialog.GetWindow(), L"Undo");
        const HWND redo = user.Find(dialog.GetWindow(), L"Redo");
        // Compares the value together with both buttons, as a step that loads the right value
        // could still leave a button in the wrong state. The value is streamed to tell the calls
        // apart.
        const auto expect = [&](int fine, bool canUndo, bool canRedo) {
            EXPECT_EQ(user.OnWindowThread([&] { return Fine(); }), fine);
            EXPECT_EQ(IsWindowEnabled(undo) != 0, canUndo) << fine;
            EXPECT_EQ(IsWindowEnabled(redo) != 0, canRedo) << fine;
        };
        expect(0, false, false);
        for (const int fine : {1, 2, 3}) user.OnWindowThread([&] { SetFine(fine); });
        expect(3, true, false);
        user.Click(undo);
        user.Click(undo);
        expect(1, true, true);
        user.Click(redo);
        expect(2, true, true);

        Open(user, history);
        // After two undos and one redo the second change is current. The third stays in the list,
        // because it can still be redone.
        EXPECT_EQ(user.OnWindowThread([&] { return DescribeRows(history.GetList()); }),
                  L"<initial settings>|Detail Smoothing|[Detail Smoothing]|Detail Smoothing|");
        Pick(user, history, 0);
        expect(0, false, true);
    });
}

TEST_F(HistoryList, ThumbnailsWidenTheListAndAreMadeOnceForEachOpening) {
    SetFine(4);
    Run([&](CWindowDriver& user) {
        const auto jobs = [&] { return user.OnWindowThread([&] { return application.jobs; }); };
        const HWND popup = Open(user, history);
        // The plain width is measured when the lambda is created, so this has to come before the
        // click that turns the thumbnails on.
        const auto widening = [&, plain = user.GetSize(popup).width] {
            return user.GetSize(popup).width - plain;
        };
        user.Click(user.Find(popup, L"Thumbnails"));
        WaitForThumbnail(user, history, 0, 0);
        WaitForThumbnail(user, history, 1, 4);
        EXPECT_EQ(widening(), 120 + 12);

        const HWND slider = user.Find(popup, L"Thumbnail Size");
        user.Drag(slider, {120, 12}, {260, 12});
        EXPECT_EQ(widening(), 480 + 12);
        WaitForThumbnail(user, history, 0, 0);
        // One job for each of the two rows. Enlarging the thumbnails from 120 to 480 reuses the
        // finished results.
        EXPECT_EQ(jobs(), 2);

        user.PressKey(VK_ESCAPE);
        user.WaitForClose(popup);
        user.OnWindowThread([&] { application.GetPreferences().SetValue(pref::kMaxThumbnailSize, 200); });
        Open(user, history);
        // The popup's handle from the first opening is still valid here. The list remembers that
        // thumbnails were on, but the new maximum cuts the chosen size of 480 down to 200.
        EXPECT_EQ(widening(), 200 + 12);
        WaitForThumbnail(user, history, 0, 0);
        WaitForThumbnail(user, history, 1, 4);
        EXPECT_EQ(jobs(), 4);

        user.Click(user.Find(popup, L"Names Only"));
        EXPECT_EQ(widening(), 0);
        EXPECT_FALSE(IsWindowVisible(slider));
    });
}

using ThumbnailRenderer = ListsTest;

// Five rows down, the second paint adds 5 jobs to the first 12, and rows 0 to 4 are kept as the
// five spare ones: 17. Six rows down, one of the six hidden rows is dropped and made again: 12 + 6
// + 1 = 19. With a limit of 14 only two spares fit beside the twelve shown, so three are made
// again: 12 + 5 + 3 = 20. With a limit of 3, the first three stay and the other rows go without.
TEST_F(ThumbnailRenderer, KeepsWhatIsShownAndFiveMoreWithinTheLimit) {
    const struct {
        const char* what;
        int limit;
        std::vector<int> firstRows;  // of one paint after another, each of twelve rows
        int expectedJobs;
    } cases[] = {
        {"scrolling five rows and back", 40, {0, 5, 0}, 17},
        {"scrolling six rows and back", 40, {0, 6, 0}, 19},
        {"no limit", 0, {0, 6, 0}, 19},
        {"a limit that leaves two spare", 14, {0, 5, 0}, 20},
        {"more rows than the limit do not take turns", 3, {0, 0, 0}, 3},
    };
    CScriptedFilter& filter = application.GetFilter();
    for (const auto& c : cases) {
        application.GetPreferences().SetValue(pref::kMaxCachedThumbnails, c.limit);
        // Both counters start together, because the wait below takes equal counts to mean that no
        // job is outstanding.
        application.jobs = filter.bodiesHandedBack = 0;
        // A new renderer for each case starts with an empty cache.
        CThumbnailRenderer renderer(application, [] {});
        for (const int first : c.firstRows) {
            for (int row = first; row < first + 12; ++row) renderer.Request(row, {});
            renderer.Flush();
            filter.OnTimer();
            ASSERT_TRUE(filter.TickUntil([&] { return filter.bodiesHandedBack == application.jobs; }));
        }
        EXPECT_EQ(application.jobs, c.expectedJobs) << c.what;
    }
}

}  // namespace
}  // namespace vx::test
