#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace vx {

struct Range {
    int low = 0;
    int high = 0;

    constexpr int Clamp(int value) const { return std::clamp(value, low, high); }
};

// Thresholds and weights depend on how light a pixel is: the luma range is cut into this many bins.
constexpr int kBinCount = 11;
using BinTable = std::array<int, kBinCount>;

// Everything that differs between 8-bit and 16-bit pictures. The engine's planes are ints for both, and
// span about twice as much for 16 bits.
struct DepthTraits {
    int sampleShift;  // low bits of a sample that the engine does not carry
    int inputShift;   // from weighted samples down to luma and chroma
    int outputShift;  // from weighted luma and chroma down to samples
    int sampleMax;    // without the bits of sampleShift
    int binShift;
    int thresholdShift;
    Range luma;
    Range chroma;

    // Merging levels can push a luma out of its range, hence the clamp.
    constexpr int Bin(int lumaValue) const { return std::clamp(lumaValue >> binShift, 0, kBinCount - 1); }
};

template <typename Sample>
extern const DepthTraits kDepth;

template <>
inline constexpr DepthTraits kDepth<std::uint8_t> = {.sampleShift = 0,
                                                     .inputShift = 6,
                                                     .outputShift = 17,
                                                     .sampleMax = 255,
                                                     .binShift = 11,
                                                     .thresholdShift = 6,
                                                     .luma = {0, 21906},
                                                     .chroma = {-11192, 11196}};

template <>
inline constexpr DepthTraits kDepth<std::uint16_t> = {.sampleShift = 1,
                                                      .inputShift = 12,
                                                      .outputShift = 11,
                                                      .sampleMax = 32767,
                                                      .binShift = 12,
                                                      .thresholdShift = 7,
                                                      .luma = {0, 43982},
                                                      .chroma = {-22471, 22479}};

}  // namespace vx
