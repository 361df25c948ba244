/*
 * Covers the state of one editing session: the undo history, the previews, the chosen preset, and
 * what passes between runs or into a recorded action. The Editing tests change values and add
 * history entries by hand, with a clock that is a plain variable, so merging by time is tested
 * without waiting. The Session tests mostly start a ModelRun on a temporary folder, and a second
 * one on the same folder shows what the next start of the program finds.
 */
#include "model/Session.h"

#include "support/ModelFixture.h"

namespace vx {
namespace {

class Editing : public testing::Test {
protected:
    // The parameters must be defined before the base values are taken from them. The base values
    // are the state before the first step, to which undoing that step returns.
    Editing() {
        DefineParameters(m_values);
        m_history.SetClock([this] { return m_nowMs; });
        m_history.SetBaseValues(CValueDataList(m_values));
    }

    // What the main window does when a control has changed a value.
    void Change(int afterMs, FourCCId id, int value) {
        // The time is counted from the previous change and has to move on before the entry is
        // added. The old value is read before SetValue overwrites it.
        m_nowMs += afterMs;
        const int oldValue = m_values.GetValue(id);
        m_values.SetValue(id, value);
        m_history.AddEntry({{CHistoryValueData({id, value}, oldValue, m_values)}, CValueDataList(m_values)});
    }

    // The first step has index 0, so undoing it goes to -1, the base values; below that GoTo
    // fails.
    bool Undo() { return m_history.GoTo(m_history.GetIndex() - 1, m_values); }
    bool Redo() { return m_history.GoTo(m_history.GetIndex() + 1, m_values); }
    int GetFine() const { return m_values.GetValue(param::kFine); }

    std::int64_t m_nowMs = 1'000'000;
    CSession m_session;
    // This reference and the next point into m_session, which therefore has to be declared above
    // them.
    CValueList& m_values = m_session.GetValueList();
    CHistory& m_history = m_session.GetHistory();
};

TEST_F(Editing, ADragIsOneStepFromTheFirstOldValueToTheLastNewOne) {
    // The three changes span 800 ms and still form one step, because the pause is measured from
    // the latest change and not from the first. Fine goes from 0 to 1 to 3, and the step records 0
    // and 3. The changes keep the order in which their values were first touched.
    Change(0, param::kFine, 1);
    Change(400, param::kWarmth, 5);
    Change(400, param::kFine, 3);

    ASSERT_EQ(m_history.GetEntries().size(), 1U);
    const CHistoryEntry& step = m_history.GetEntries().front();
    ASSERT_EQ(step.changes.size(), 2U);
    EXPECT_EQ(step.changes[0].GetOldValue(), 0);
    EXPECT_EQ(step.changes[0].GetValue(), 3);
    EXPECT_EQ(step.changes[1].GetLabel(), L"Warmth");
    EXPECT_EQ(step.changes[1].GetGroupLabel(), L"Enhancements");
    EXPECT_EQ(step.snapshot.GetValue(param::kFine), 3);
}

TEST_F(Editing, ChangesMergeForHalfASecondAndNeverBackwardsInTime) {
    // The steps are running totals. A pause of 500 ms still merges and one of 501 ms does not; a
    // clock that went back by 1 ms starts a third step.
    const struct {
        int afterMs;
        std::size_t steps;
    } cases[] = {{0, 1}, {0, 1}, {500, 1}, {501, 2}, {-1, 3}};
    for (const auto& c : cases) {
        Change(c.afterMs, param::kFine, GetFine() + 1);
        EXPECT_EQ(m_history.GetEntries().size(), c.steps) << c.afterMs;
    }
}

TEST_F(Editing, UndoAndRedoWalkTheStepsAndANewChangeDropsTheRest) {
    EXPECT_FALSE(m_history.CanUndo() || m_history.CanRedo());
    // 600 ms is above the merging limit, so each change becomes a step of its own, with indexes 0
    // to 2.
    for (const int fine : {1, 2, 3}) Change(600, param::kFine, fine);
    EXPECT_FALSE(Redo());
    // Index 2 is the current step, and going to where one already is counts as failure.
    EXPECT_FALSE(m_history.GoTo(2, m_values));

    for (const int fine : {2, 1, 0}) {
        ASSERT_TRUE(m_history.CanUndo() && Undo());
        EXPECT_EQ(GetFine(), fine);
    }
    EXPECT_FALSE(m_history.CanUndo() || Undo());
    ASSERT_TRUE(m_history.CanRedo() && Redo());
    EXPECT_EQ(GetFine(), 1);

    // Undoing leaves a step its old time, so this change does not merge into it. It replaces the
    // two steps that were undone, which makes two in all.
    Change(0, param::kFine, 9);  // the step that is current now is 1200 ms old
    EXPECT_EQ(m_history.GetEntries().size(), 2U);
    EXPECT_FALSE(m_history.CanRedo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(GetFine(), 1);
}

TEST_F(Editing, AValueThatIsNotUndoableStaysAndIsWrittenIntoEveryStep) {
    Change(0, param::kFine, 1);
    m_values.SetValue(param::kMaskMatte, MaskMatte::White);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(m_values.GetValueAs<MaskMatte>(param::kMaskMatte), MaskMatte::White);

    // Empties the base values, so PropagateValue has to add the value there and not merely
    // overwrite it.
    m_history.SetBaseValues({});
    m_history.PropagateValue(*m_values.FindValue(param::kMaskMatte));
    // The undone step is still in the history for redoing, and its snapshot takes the new value as
    // well; 1 is White.
    EXPECT_EQ(m_history.GetEntries().front().snapshot.GetValue(param::kMaskMatte), 1);
    EXPECT_EQ(m_history.GetBaseValues().GetValue(param::kMaskMatte), 1);
}

TEST_F(Editing, EachPreviewKeepsItsValuesAndItsPlaceInItsHistory) {
    Change(0, param::kFine, 1);
    // Both previews begin with one step and fine at 1. The first is never stored again, while the
    // second is stored after two more steps and one undo, at fine 2 with a step left to redo.
    const int first = m_session.CreatePreview().GetId();
    const int second = m_session.CreatePreview().GetId();
    Change(600, param::kFine, 2);
    Change(600, param::kFine, 3);
    Undo();
    ASSERT_TRUE(m_session.StorePreview(second));
    // Changed after both previews were made, to show that undoing past the first step reaches the
    // current base and not one kept with a preview.
    m_history.SetBaseValues(MakeValues({{param::kFine, -9}}));

    ASSERT_TRUE(m_session.RestorePreview(first));
    EXPECT_EQ(GetFine(), 1);
    EXPECT_FALSE(m_history.CanRedo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(GetFine(), -9) << "the base values are shared";

    ASSERT_TRUE(m_session.RestorePreview(second));
    EXPECT_EQ(GetFine(), 2);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(GetFine(), 3);

    ASSERT_TRUE(m_session.DeletePreview(second));
    // All three calls have to fail, since the || goes on only after a false result.
    EXPECT_FALSE(m_session.RestorePreview(second) || m_session.StorePreview(second) ||
                 m_session.DeletePreview(second));
    // Ids are not reused, so an id kept from a deleted preview cannot come to mean a new one.
    EXPECT_NE(m_session.CreatePreview().GetId(), second);
}

TEST(Session, APresetChangesOnlyTheValuesItHolds) {
    const CTemporaryFolder root;
    ModelRun run(root);
    run.values.SetValue(param::kContrast, 5);
    // Taken after the contrast was changed, so a preset that reset it would raise the number of
    // differences.
    const CValueDataList before(run.values);

    EXPECT_FALSE(run.session.ApplyPreset(run.library, FourCC("setD")));
    ASSERT_TRUE(run.session.ApplyPreset(run.library, preset::kSmoothingHigh));
    EXPECT_EQ(CollectChangedValues(before, CValueDataList(run.values)).size(), 4U);
    EXPECT_EQ(run.values.GetValue(param::kThreshold), 28);
}

TEST(Session, TheNextRunSelectsTheSamePresetWhileItExists) {
    const CTemporaryFolder root;
    ModelRun run(root);
    const PresetId id = run.library.SavePreset(L"Soft", L"", L"", MakeValues({{param::kFine, 1}}))->GetId();
    run.values.SetValue(param::kSettings, id);
    // Differs from the 1 in the preset. The run after the deletion must find 12, which shows that
    // the values themselves are saved and outlive the preset they began with.
    run.values.SetValue(param::kFine, 12);
    ASSERT_TRUE(run.session.SaveLastUsed(run.preferences.GetSettingsFolder()));
    EXPECT_EQ(ModelRun(root).values.GetValue(param::kSettings), id);

    ASSERT_TRUE(run.library.DeletePreset(id));
    const ModelRun later(root);
    EXPECT_EQ(later.values.GetValue(param::kSettings), preset::kDefault);
    EXPECT_EQ(later.values.GetValue(param::kFine), 12);
}

TEST(Session, WithoutLastUsedSettingsTheFirstPresetIsSelected) {
    const CTemporaryFolder root;
    // With no id to read, a selection of 0 would match this preset by accident. The three cases
    // have no usable last used values and must all end at the default preset.
    root.Write(kSettingsPath + "Soft 0.hgs", ShortPreset(0, "Soft", 1));  // its id is 0
    const std::optional<std::string> documents[] = {std::nullopt, "",
                                                    "<hgs:ID>0</hgs:ID><hgs:Unknown>1</hgs:Unknown>"};
    for (const std::optional<std::string>& document : documents) {
        SCOPED_TRACE(document.value_or("no file"));
        root.Remove(kSettingsPath + "LastUsed.xml");
        if (document) root.Write(kSettingsPath + "LastUsed.xml", *document);

        const ModelRun run(root);
        ASSERT_EQ(run.library.FindPreset(0)->GetName(), L"Soft");
        EXPECT_EQ(run.values.GetValue(param::kSettings), preset::kDefault);
        EXPECT_EQ(run.values.GetValue(param::kFine), run.values.FindValue(param::kFine)->GetDefault());
    }
}

TEST(Session, ARecordedActionCarriesEveryValueButTheConsoleFlag) {
    CSession recorded, replayed;
    DefineParameters(recorded.GetValueList());
    DefineParameters(replayed.GetValueList());
    // Moves every value away from its default. One still at its default would look the same in the
    // second session, and its loss would go unnoticed.
    for (CValue& value : recorded.GetValueList())
        value.SetValue(value.GetDefault() == value.GetMax() ? value.GetMin() : value.GetMax());
    recorded.GetValueList().SetValue(param::kSettings, preset::kGlamour);

    replayed.LoadScriptText(recorded.SaveScriptText());
    const CValueDataList lost = CollectChangedValues(CValueDataList(recorded.GetValueList()),
                                                     CValueDataList(replayed.GetValueList()));
    // CollectChangedValues gives the values that differ between the sessions, so a single entry
    // means that all others came through.
    EXPECT_EQ(lost.size(), 1U);
    EXPECT_NE(lost.FindValue(param::kRunFromConsole), nullptr);

    replayed.LoadScriptText("no document");
    EXPECT_EQ(replayed.GetValueList().GetValue(param::kSettings), 0);
    // Fine starts at 0, so 20 is what the first replay left: a text without a document clears the
    // selector but leaves other values alone.
    EXPECT_EQ(replayed.GetValueList().GetValue(param::kFine), 20);
}

}  // namespace
}  // namespace vx
