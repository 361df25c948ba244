#include "dialogs/update/UpdateProtocol.h"

#include <gtest/gtest.h>

#include "support/TestForm.h"

namespace vx {
namespace {

using enum UpdateCheckState;

TEST(UpdateProtocol, TheFirstNumberOfTheAnswerIsTheNewestBuild) {
    const struct {
        std::string answer;
        UpdateCheckState state;
        Version newest;
    } cases[] = {
        {"2330", UpToDate, {2, 3, 3, 2330}},
        {"2329", UpToDate, {2, 3, 2, 2329}},
        {"2331\r\n", UpdateAvailable, {2, 3, 3, 2331}},
        {"version 24000, not 1", UpdateAvailable, {2, 4, 0, 24000}},
        {"30", UpToDate, {3, 0, 0, 30}},
        {std::string(40, '9'), UpdateAvailable, {9, 9, 9, 2147483647}},
        {"7 2400", Failed, {}},
        {"no digits", Failed, {}},
        {"", Failed, {}},
    };
    for (const auto& c : cases) {
        const UpdateStatus status = ParseUpdateAnswer(c.answer, {2, 3, 3, 2330});
        EXPECT_EQ(status.state, c.state) << c.answer;
        EXPECT_EQ(status.newest, c.newest) << c.answer;
    }
}

TEST(UpdateProtocol, TheScheduleCountsHoursFromTheLastReport) {
    const struct {
        bool automatic;
        int schedule;
        int elapsed;
        bool due;
    } cases[] = {
        {true, 0, 0, true},    {false, 0, 9999, false}, {true, 1, 167, false},  {true, 1, 168, true},
        {true, 2, 719, false}, {true, 2, 720, true},    {true, 3, 9999, false},
    };
    constexpr int kNow = 500'000;
    CPreferences preferences = test::MakeFormPreferences();
    for (const auto& c : cases) {
        preferences.SetValue(pref::kCheckForUpdates, c.automatic);
        preferences.SetValue(pref::kUpdateSchedule, c.schedule);
        preferences.SetValue(pref::kLastUpdateCheck, kNow - c.elapsed);
        EXPECT_EQ(IsUpdateCheckDue(preferences, kNow), c.due) << c.schedule << ", " << c.elapsed;
    }
}

}  // namespace
}  // namespace vx
