/*
 * Converts eight pixels at a time between RGB and integer HSL. LoadRgb brings samples of either
 * depth to a common scale, ToHsl works in integers, and ToRgb goes through reals in two halves of
 * four pixels. Results have to match the plain conversions, so the order of operations and the
 * roundings matter.
 */
#pragma once

#include "imaging/skin/ColorAccess.h"
#include "imaging/smoothing/avx2/Lanes.h"

// The conversions of imaging/skin/Hsl.h for eight pixels, operation for operation.

VX_BEGIN_AVX2
namespace vx::avx2 {

using RgbLanes = std::array<Lanes, 3>;

struct HslLanes {
    Lanes hue;
    Lanes saturation;
    Lanes lightness;
};

template <typename Sample>
RgbLanes LoadRgb(const std::array<Sample*, 3>& rows, int x, int count) {
    const auto load = [&](int plane) { return Load(rows[plane] + x, count) << kWidening<Sample>; };
    return {load(0), load(1), load(2)};
}

inline HslLanes ToHsl(const RgbLanes& color) {
    const auto [red, green, blue] = color;
    const Lanes high = Max(Max(red, green), blue);
    const Lanes low = Min(Min(red, green), blue);
    const Lanes spread = high - low;
    const Lanes lightness = (high + low) >> 1;

    const Lanes room = Min(lightness, kComponentMax - lightness);
    // Samples of 3000 and 1000 as extremes give spread 2000, lightness 2000 and saturation 2000 x
    // 32768 / 2000 = 32768. Lightness rounds down, so extremes of 3 and 0 give 98304 and need the
    // cap. Black has no room: the divisor becomes 1 and the mask sets the saturation to 0.
    const Lanes saturation = (room != 0) & Min(Divide(spread << 15, Max(room, All(1))), All(kComponentMax));

    // On a tie red goes before green and green before blue, here and in `primary` alike; the two
    // must agree. Greys have a lean of 0 and end up with hue 0.
    const Lanes lean = high == red ? green - blue : high == green ? blue - red : red - green;
    // With red highest and green below blue the lean is negative, and a full turn brings the hue
    // back into range.
    const Lanes primary = high == red     ? Lanes(green < blue) & kComponentMax
                          : high == green ? All(kHueGreen)
                                          : All(kHueBlue);
    return {Divide(lean * kHueSixth, Max(spread, All(1))) + primary, saturation, lightness};
}

inline RgbLanes ToRgb(const HslLanes& color) {
    const auto convert = [&](int half) {
        const Reals hue = ToReals(color.hue, half) / kComponentMax;
        const Reals saturation = ToReals(color.saturation, half) / kComponentMax;
        const Reals lightness = ToReals(color.lightness, half) / kComponentMax;
        const Reals high =
            lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
        // Lightness is the midpoint of the two extremes. Without saturation both equal it, and the
        // hue no longer matters.
        const Reals low = 2 * lightness - high;

        const auto component = [&](Reals turn) {
            const Reals value = turn < 1.0 / 6   ? low + (high - low) * 6 * turn
                                : turn < 1.0 / 2 ? high
                                : turn < 2.0 / 3 ? low + (high - low) * (2.0 / 3 - turn) * 6
                                                 : low;
            return value * kComponentMax;
        };
        // Red is read a third of a turn ahead of the hue and blue a third behind, each wrapped
        // into 0..1. Hue 0 puts red at 1/3, which gives `high`, and green at 0, which gives `low`.
        const Reals ahead = hue + 1.0 / 3;
        const Reals behind = hue - 1.0 / 3;
        return std::array{component(ahead > 1 ? ahead - 1 : ahead), component(hue),
                          component(behind < 0 ? behind + 1 : behind)};
    };
    const std::array first = convert(0);
    const std::array second = convert(1);
    return {Truncate(first[0], second[0]), Truncate(first[1], second[1]), Truncate(first[2], second[2])};
}

}  // namespace vx::avx2
VX_END_AVX2
