#pragma once

#include <algorithm>
#include <cstdint>

#include "host/abi/Types.h"

// Between the host's 16-bit samples (0 to 32768) and ours. Free of branches, so that a loop over a row
// becomes vector code.

namespace vx {

constexpr std::uint16_t HostToWord(std::uint16_t sample) {
    return static_cast<std::uint16_t>(sample * 2 | -(sample >> 15));  // 32768 must not wrap to black
}

constexpr std::uint16_t WordToHost(std::uint16_t sample) {
    return sample / 2;
}

constexpr std::uint8_t HostToByte(std::uint16_t sample) {
    const auto rounded = static_cast<std::int16_t>(((sample >> 6) + 1) >> 1);
    return static_cast<std::uint8_t>(std::min<std::int16_t>(rounded, 255));
}

constexpr std::uint16_t ByteToHost(std::uint8_t sample) {
    return static_cast<std::uint16_t>(sample * 128);
}

static_assert(HostToWord(abi::kMaxSample16) == 65535 && HostToWord(abi::kMaxSample16 - 1) == 65534);
static_assert(HostToByte(63) == 0 && HostToByte(64) == 1 && HostToByte(abi::kMaxSample16) == 255);

}  // namespace vx
