#pragma once

#include <string>
#include <string_view>

#include "dialogs/Version.h"

// When the maker's server is asked for a newer build, what it is asked, and what its answer means.

namespace vx {

class CValueList;

enum class UpdateCheckState { NotChecked, Failed, Checking, UpToDate, UpdateAvailable };

struct UpdateStatus {
    UpdateCheckState state = UpdateCheckState::NotChecked;
    Version newest{};  // as the server has named it
};

// The stored values of pref::kUpdateSchedule.
enum class UpdateSchedule { Always, Weekly, Monthly };

inline constexpr wchar_t kUpdateUserAgent[] = L"OrvandelleAutoUpdateAgent";

// `hour` counts from 1970. The intervals run from the last time that an update was reported.
bool IsUpdateCheckDue(const CValueList& preferences, int hour);

// The path and query to get.
std::wstring FormatUpdateRequest(const Version& current);

// The first run of digits is the newest build, and its first three digits are the version.
UpdateStatus ParseUpdateAnswer(std::string_view answer, const Version& current);

// An answer that comes in pieces. It keeps no more of it than ParseUpdateAnswer looks at, so an answer of
// any length costs a few bytes.
class CUpdateAnswer {
public:
    // False once the first run of digits has ended: the rest of the answer changes nothing.
    bool Read(std::string_view piece);
    UpdateStatus GetStatus(const Version& current) const { return ParseUpdateAnswer(m_digits, current); }

private:
    std::string m_digits;  // the first of the first run
    bool m_isComplete = false;
};

}  // namespace vx
