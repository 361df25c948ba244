#pragma once

#include "imaging/skin/Hsl.h"
#include "imaging/smoothing/FixedPoint.h"
#include "imaging/tiles/ImageTile.h"

namespace vx {

// The bits that a sample lacks to be in 16-bit scale.
template <typename Sample>
constexpr int kWidening = 16 - 8 * sizeof(Sample);

template <typename Sample>
Rgb LoadRgb(const TColorPlanes<Sample>& color, int x, int y) {
    const auto load = [&](int plane) { return color[plane].At(x, y) << kWidening<Sample>; };
    return {load(0), load(1), load(2)};
}

// From 16-bit scale to the nearest sample.
template <typename Sample>
constexpr Sample ToSample(int component) {
    if constexpr (kWidening<Sample> == 0)
        return static_cast<Sample>(component);
    else
        return static_cast<Sample>(std::min(ShiftRounded(component, kWidening<Sample>), 255));
}

}  // namespace vx
