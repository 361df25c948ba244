#pragma once

#include <string>
#include <string_view>

namespace vx {

// Each character in its small form, in every script that has cases. One character stands for one, so the
// text keeps its length: "ß" stays, and a final "ς" is not "σ". It does not depend on the locale that the
// host or the user has set.
std::wstring LowerCase(std::wstring_view text);

}  // namespace vx
