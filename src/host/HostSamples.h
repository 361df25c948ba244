#pragma once

#include <algorithm>
#include <cstdint>

// Between the host's 16-bit samples (0 to 32768) and ours. Free of branches, so that a loop over a row
// becomes vector code.

namespace vx {

// These two keep the depth: a byte stays as it is.
template <typename Sample>
constexpr Sample FromHost(Sample sample) {
    if constexpr (sizeof(Sample) == 1) return sample;
    return static_cast<Sample>(sample * 2 | -(sample >> 15));  // 32768 must not wrap to black
}

template <typename Sample>
constexpr Sample ToHost(Sample sample) {
    return sizeof(Sample) == 1 ? sample : sample / 2;
}

// These two change it.
constexpr std::uint8_t HostToByte(std::uint16_t sample) {
    const auto rounded = static_cast<std::int16_t>(((sample >> 6) + 1) >> 1);
    return static_cast<std::uint8_t>(std::min<std::int16_t>(rounded, 255));
}

constexpr std::uint16_t ByteToHost(std::uint8_t sample) {
    return static_cast<std::uint16_t>(sample * 128);
}

}  // namespace vx
