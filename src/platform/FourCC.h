#pragma once

#include <cstdint>

namespace vx {

// Four ASCII characters in one integer, the first in the high byte. Names parameters, preferences,
// built-in presets and scripting keys.
using FourCCId = std::int32_t;

constexpr FourCCId FourCC(const char (&text)[5]) {
    return text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3];
}

}  // namespace vx
