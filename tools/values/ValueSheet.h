#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/Preferences.h"
#include "model/ValueList.h"

namespace vx {

// Paths as the tools print them.
std::string ToUtf8(std::wstring_view text);

// Every value that a host can set by its id, under its group's heading: id, range, default, label and, for
// an enumeration, its items. One line each; headings are not values.
std::string DescribeValues(const CValueList& parameters);

// The ids of those values with their labels, "stvB Threshold", a line each in the table's order: what the
// scripts check a command line against before the module is built.
std::string ListIds(const CValueList& parameters);

// What the module makes of one ID=VALUE that the host hands it as an integer: a number outside the range
// is clamped. An unknown id is refused, because the module would pass over it without a word.
struct ValueCheck {
    enum class Verdict { Taken, Changed, Refused };

    Verdict verdict = Verdict::Taken;
    std::string message;  // for the user; empty when the value is taken as it stands
    FourCCId id = 0;      // unless refused: the value named, and the number that it takes
    int taken = 0;
};

ValueCheck CheckValue(const CValueList& parameters, std::string_view argument);

// Sets each ID=VALUE among the preferences in their file, checked as CheckValue checks a parameter, and
// keeps the others as they are. Writes nothing when an argument is refused or the file cannot be read or
// written, and says why in `messages`, a line each, with the warnings.
[[nodiscard]] bool StorePreferences(CPreferences& preferences, std::span<const std::string_view> arguments,
                                    std::string& messages);

}  // namespace vx
