#pragma once

#include <string>
#include <string_view>

#include "model/ValueList.h"

namespace vx {

// Every value that a host can set by its id, under its group's heading: id, range, default, label and, for
// an enumeration, its items. One line each; headings are not values.
std::string DescribeValues(const CValueList& parameters);

// What the module makes of one ID=VALUE that the host hands it as an integer: a number outside the range
// is clamped. An unknown id is refused, because the module would pass over it without a word.
struct ValueCheck {
    enum class Verdict { Taken, Changed, Refused };

    Verdict verdict = Verdict::Taken;
    std::string message;  // for the user; empty when the value is taken as it stands
};

ValueCheck CheckValue(const CValueList& parameters, std::string_view argument);

}  // namespace vx
