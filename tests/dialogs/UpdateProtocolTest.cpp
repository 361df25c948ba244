/*
 * Feeds tables of answers and times to the logic of the update check, without a window or a
 * connection. The first test fixes what ParseUpdateAnswer makes of an answer, and the second uses
 * that function as the yardstick for reading the same text in pieces. The last one covers when a
 * check is due.
 */
#include "dialogs/update/UpdateProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestForm.h"

namespace vx {
namespace {

using enum UpdateCheckState;

TEST(UpdateProtocol, TheFirstNumberOfTheAnswerIsTheNewestBuild) {
    // The first three digits give the version and the whole number the build: 24000 becomes 2, 4,
    // 0 with build 24000. Only the build decides, so "30" reads as 3.0.0 yet is no update, being
    // below 2330. Forty nines stop at the largest int, and a single digit fails even if a longer
    // number follows.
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

// The check reads an answer as it comes, and no further than the end of its first number.
TEST(UpdateProtocol, AnAnswerInPiecesMeansWhatItMeansWhole) {
    constexpr Version kCurrent{2, 3, 3, 2330};
    const std::string answers[] = {
        "2330", "2331\r\n", "version 24000, not 1", std::string(40, '9') + " 1", "7 2400", "no digits", "",
    };
    for (const std::string& answer : answers) {
        const std::size_t first = answer.find_first_of("0123456789");
        // Without a digit, first is npos; the minimum turns it into the length, and the search
        // then finds nothing.
        const std::size_t after = answer.find_first_not_of("0123456789", std::min(first, answer.size()));
        // 1000 exceeds the length of every answer, so that round delivers it in one piece.
        for (const std::size_t size : {1, 2, 3, 1000}) {
            CUpdateAnswer reader;
            // Stays at the start of the piece for which Read returned false. For "2331\r\n" in
            // threes the number ends at index 4, inside the piece that starts at 3, and 4 / 3 * 3
            // gives that 3.
            std::size_t read = 0;
            while (read < answer.size() && reader.Read(std::string_view(answer).substr(read, size)))
                read = std::min(read + size, answer.size());
            const UpdateStatus whole = ParseUpdateAnswer(answer, kCurrent);
            EXPECT_EQ(reader.GetStatus(kCurrent).state, whole.state) << answer << ", " << size;
            EXPECT_EQ(reader.GetStatus(kCurrent).newest, whole.newest) << answer << ", " << size;
            // It wants the piece that ends the number, and none after it.
            EXPECT_EQ(read, after == std::string::npos ? answer.size() : after / size * size)
                << answer << ", " << size;
        }
    }
}

TEST(UpdateProtocol, TheScheduleCountsHoursFromTheLastReport) {
    // Schedule 1 is due after 168 hours, which is 7 days, and schedule 2 after 720, which is 30
    // days. Schedule 0 is due at once, and 3 is not due even after 9999 hours. With automatic
    // checks off, schedule 0 is not due either.
    const struct {
        bool automatic;
        int schedule;
        int elapsed;
        bool due;
    } cases[] = {
        {true, 0, 0, true},    {false, 0, 9999, false}, {true, 1, 167, false},  {true, 1, 168, true},
        {true, 2, 719, false}, {true, 2, 720, true},    {true, 3, 9999, false},
    };
    // Larger than the longest elapsed time in the table, so the time of the last check stays
    // positive.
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
