/*
 * Decides when a check is due, builds its request and reads a version out of the answer.
 * CUpdateAnswer::Read gathers the first run of digits while the pieces arrive, and
 * ParseUpdateAnswer later compares that run with the current version.
 */
#include "dialogs/update/UpdateProtocol.h"

#include <algorithm>

#include "model/PreferenceIds.h"
#include "model/Strings.h"
#include "model/ValueList.h"

namespace vx {
namespace {

constexpr int kHoursInWeek = 7 * 24;
constexpr int kHoursInMonth = 30 * 24;
constexpr std::size_t kMaxDigits = 32;

constexpr std::string_view kDigits = "0123456789";

std::string_view FindFirstNumber(std::string_view text) {
    // Without a digit the search yields npos, which the minimum turns into the whole length, so
    // the result is empty.
    text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
    return text.substr(0, std::min(text.find_first_not_of(kDigits), kMaxDigits));
}

}  // namespace

bool IsUpdateCheckDue(const CValueList& preferences, int hour) {
    if (!preferences.IsOn(pref::kCheckForUpdates)) return false;
    const int elapsed = hour - preferences.GetValue(pref::kLastUpdateCheck);
    switch (preferences.GetValueAs<UpdateSchedule>(pref::kUpdateSchedule)) {
    case UpdateSchedule::Always: return true;
    case UpdateSchedule::Weekly: return elapsed >= kHoursInWeek;
    case UpdateSchedule::Monthly: return elapsed >= kHoursInMonth;
    }
    return false;
}

// Edition 7 for Windows. Every installation calls itself 0, so the request identifies nobody.
std::wstring FormatUpdateRequest(const Version& current) {
    return L"checkforupdates/?v=" + std::to_wstring(current.build) + L"&e=7&p=W&pi=0";
}

UpdateStatus ParseUpdateAnswer(std::string_view answer, const Version& current) {
    const std::string_view digits = FindFirstNumber(answer);
    // Major and minor take one digit each, so a shorter run cannot name a version. "2330" gives
    // 2.3.3 with build 2330, and "24" gives 2.4 with build 24.
    if (digits.size() < 2) return {UpdateCheckState::Failed};

    const Version newest{.major = digits[0] - '0',
                         .minor = digits[1] - '0',
                         .patch = digits.size() > 2 ? digits[2] - '0' : 0,
                         .build = ParseDecimal(WidenBytes(digits))};
    // Against 2.3.3 (build 2330), "2400" is an update, while "2330" is equal and "2320" has a
    // lower build, so both count as up to date.
    const bool isNewer = newest != current && newest.build >= current.build;
    return {isNewer ? UpdateCheckState::UpdateAvailable : UpdateCheckState::UpToDate, newest};
}

bool CUpdateAnswer::Read(std::string_view piece) {
    if (m_isComplete) return false;
    // Text before the number is skipped only while no digit has been kept. "v23" followed by "30;"
    // gives "2330": the first piece ends within the run and asks for more, and the semicolon in
    // the second completes it.
    if (m_digits.empty()) piece.remove_prefix(std::min(piece.find_first_of(kDigits), piece.size()));
    const std::size_t length = std::min(piece.find_first_not_of(kDigits), piece.size());
    m_digits.append(piece.substr(0, std::min(length, kMaxDigits - m_digits.size())));
    m_isComplete = length < piece.size();
    return !m_isComplete;
}

}  // namespace vx
