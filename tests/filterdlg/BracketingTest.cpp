/*
 * Checks how a series of values is laid around a parameter's present value, and how a tab that
 * shows another value ties in with the undo history. The first test compares planned series with a
 * table; the second takes a value from a tab into the session and undoes it there.
 */
#include "filterdlg/Bracketing.h"

#include <gtest/gtest.h>

#include "app/ProductTables.h"

namespace vx {
namespace {

// The size is a count and a step. Five values by 4 around 18 would run from 10 to 26; the series
// starts at 6 instead, its last value 22 is cut to 20, and 18 is at index 3. A step of 0 acts as
// 1.
TEST(Bracketing, KeepsThePresentValueInASeriesThatFitsTheRange) {
    const struct {
        const char* what;
        int value;
        BracketingSize size;
        std::vector<int> values;
        int current;
    } cases[] = {
        {"centred", 0, {5, 2}, {-4, -2, 0, 2, 4}, 2},
        {"near the top", 18, {5, 4}, {6, 10, 14, 18, 20}, 3},
        {"near the bottom", -18, {5, 4}, {-18, -14, -10, -6, -2}, 0},
        {"at the top", 20, {3, 10}, {0, 10, 20}, 2},
        {"wider than the range", 0, {7, 10}, {-20, -20, -20, -10, 0, 10, 20}, 4},
        {"a step of nothing", 0, {3, 0}, {-1, 0, 1}, 1},
        {"cut short by the tab limit, at the top", 20, {2, 4}, {16, 20}, 1},
        {"cut short by the tab limit, at the bottom", -20, {4, 4}, {-20, -16, -12, -8}, 0},
    };
    for (const auto& c : cases) {
        const CValue parameter({.min = -20, .max = 20, .initial = c.value});
        const BracketingSeries series = PlanBracketing(parameter, c.size);
        EXPECT_EQ(series.values, c.values) << c.what;
        EXPECT_EQ(series.current, c.current) << c.what;
    }
}

TEST(Bracketing, ATabCanUndoItsValueUnlessThatIsThePresentOne) {
    CSession session;
    CValueList& live = session.GetValueList();
    DefineParameters(live);
    session.GetHistory().SetBaseValues(CValueDataList(live));
    CPreview& same = session.CreatePreview();
    CPreview& changed = session.CreatePreview();

    // The threshold is 20 already, so this adds no step, while 24 does.
    SetPreviewValue(same, live, param::kThreshold, 20);
    SetPreviewValue(changed, live, param::kThreshold, 24);

    EXPECT_FALSE(same.GetHistory().CanUndo());
    session.RestorePreview(changed.GetId());
    EXPECT_EQ(live.GetValue(param::kThreshold), 24);
    ASSERT_TRUE(session.GetHistory().GoTo(session.GetHistory().GetIndex() - 1, live));
    EXPECT_EQ(live.GetValue(param::kThreshold), 20);
}

}  // namespace
}  // namespace vx
