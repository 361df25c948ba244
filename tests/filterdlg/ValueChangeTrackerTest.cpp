/*
 * Follows changes of the live values into the undo history, the preview and the other tabs. The
 * tests edit the live values directly and then call the tracker, on a clock that they move
 * themselves, so whether changes merge into one step does not depend on the speed of the machine.
 */
#include "filterdlg/ValueChangeTracker.h"

#include <gtest/gtest.h>

#include "app/ProductTables.h"

namespace vx {
namespace {

class ValueChanges : public testing::Test {
protected:
    // The parameters must exist before the base values are copied, and the tracker accepts the
    // live values last, so that it starts with nothing to record.
    ValueChanges() {
        DefineParameters(live);
        history.SetClock([this] { return nowMs; });
        history.SetBaseValues(CValueDataList(live));
        tracker.AcceptLiveValues();
    }

    // Returns what RecordChanges says: whether the preview has to follow.
    bool Change(FourCCId id, int value, int afterMs = 1000) {
        nowMs += afterMs;
        live.SetValue(id, value);
        tracker.ShareValues();
        return tracker.RecordChanges();
    }

    std::int64_t nowMs = 0;
    CSession session;
    // References into the session, which must therefore be declared first.
    CValueList& live = session.GetValueList();
    CHistory& history = session.GetHistory();
    CValueChangeTracker tracker{session};
};

// Ten changes, 100 ms apart, merge into one step from 20 to 30.
TEST_F(ValueChanges, ALongDragIsOneStepFromTheValueBeforeIt) {
    for (int value = 21; value <= 30; ++value) EXPECT_TRUE(Change(param::kThreshold, value, 100));

    ASSERT_EQ(history.GetEntries().size(), 1U);
    const CHistoryEntry& step = history.GetEntries().front();
    ASSERT_EQ(step.changes.size(), 1U);
    EXPECT_EQ(step.changes[0].GetOldValue(), 20);
    EXPECT_EQ(step.changes[0].GetValue(), 30);
    EXPECT_EQ(step.snapshot.GetValue(param::kThreshold), 30);
}

TEST_F(ValueChanges, AnUndoReachesThePreviewAndKeepsTheStepToRedo) {
    Change(param::kFine, 5);
    ASSERT_TRUE(history.GoTo(history.GetIndex() - 1, live));
    // Without this the tracker would take the undone value for a new edit, and a new step would
    // replace the one to redo.
    tracker.AcceptLiveValues();

    EXPECT_TRUE(tracker.RecordChanges());
    EXPECT_EQ(live.GetValue(param::kFine), 0);
    EXPECT_TRUE(history.CanRedo());
}

TEST_F(ValueChanges, TheOutputAndTheMatteAreSharedByAllTabsAndSteps) {
    const CPreview& otherTab = session.CreatePreview();
    Change(param::kFine, 5);

    EXPECT_FALSE(Change(param::kOutput, 1)) << "the preview does not show the output";
    EXPECT_TRUE(Change(param::kMaskMatte, 2));

    // Neither shared value has added a step of its own; they went into the existing ones instead.
    ASSERT_EQ(history.GetEntries().size(), 1U);
    for (const CValueDataList* values : {&history.GetBaseValues(), &history.GetEntries()[0].snapshot,
                                         static_cast<const CValueDataList*>(&otherTab)}) {
        EXPECT_EQ(values->GetValue(param::kOutput), 1);
        EXPECT_EQ(values->GetValue(param::kMaskMatte), 2);
    }
    EXPECT_EQ(otherTab.GetValue(param::kFine), 0);
}

}  // namespace
}  // namespace vx
