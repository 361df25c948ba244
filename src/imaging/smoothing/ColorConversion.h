#pragma once

#include "imaging/smoothing/Pyramid.h"

namespace vx {

// The two matrices. `Value` is an int, or several side by side; the callers shift the sums down.
template <typename Value>
[[gnu::always_inline]] constexpr PerChannel<Value> WeighRgb(const Value& red, const Value& green,
                                                            const Value& blue) {
    return {1645 * red + 3226 * green + 627 * blue, 2810 * red - 2355 * green - 454 * blue,
            2810 * blue - 1862 * green - 947 * red};
}

template <typename Value>
[[gnu::always_inline]] constexpr std::array<Value, 3> WeighYcc(const PerChannel<Value>& ycc) {
    const Value grey = 1526 * ycc[kLuma];
    return {grey + 2092 * ycc[kChromaR], grey - 1066 * ycc[kChromaR] - 516 * ycc[kChromaB],
            grey + 2644 * ycc[kChromaB]};
}

// Fills the input planes of level 0 from the tile's colours.
void ConvertToYCbCr(const TileRegion& region, const SmoothingLevel& base);

// Turns the result of level 0 back into the colours of the output rectangle. Shadows get less of the change,
// and so do pixels that are partly selected or partly transparent.
void WriteOutput(const SmoothingLevel& base, const TileRegion& region);

}  // namespace vx
