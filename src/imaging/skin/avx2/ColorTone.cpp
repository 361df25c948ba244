/*
 * Applies the tone curves to the output rectangle in place, a chunk of pixels at a time. Each
 * chunk goes from RGB to HSL, through the curves and back, and is then blended with its old colour
 * by the coverage that the limits allow.
 */
#include "imaging/skin/avx2/Hsl.h"
#include "imaging/skin/avx2/Stages.h"

VX_BEGIN_AVX2
namespace vx::avx2 {
namespace {

HslLanes ApplyCurves(const CColorToneFilter& curves, const HslLanes& color) {
    Lanes hue = color.hue + LookUp(curves.GetHueShiftTable().data(), color.hue);
    // Hue is a circle, so it wraps where the other two components clamp. One wrap is enough as
    // long as a shift is less than a full turn.
    hue = hue > kComponentMax ? hue - kComponentMax : hue < 0 ? hue + kComponentMax : hue;
    const Lanes change = LookUp(curves.GetSaturationTable().data(), color.hue);
    // The change is a factor in steps of 1/1024 after the shift: 0 keeps the saturation, 8192
    // doubles it and -8192 removes it. It is looked up by the hue before the shift.
    const Lanes saturation = (color.saturation * (1024 + (change >> 3))) >> 10;
    const Lanes lightness = color.lightness + LookUp(curves.GetLightnessTable().data(), color.lightness);
    return {hue, Clamp(saturation, 0, kComponentMax), Clamp(lightness, 0, kComponentMax)};
}

template <typename Sample>
[[gnu::flatten]] void Apply(const TColorPlanes<Sample>& color, const Rect area,
                            const CColorToneFilter& curves, const ToneLimits& limits) {
    constexpr bool kIsEightBit = sizeof(Sample) == 1;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto rows = RowsOf(color, y);
        const auto limitRows = RowsOf(limits, y);
        ForEachChunk(area.left, area.right, [&](int x, int count) {
            Lanes coverage = All(kMaskFull);
            for (const std::uint8_t* limit : limitRows)
                coverage = Min(coverage, LoadCoverage(limit, x, count));
            // The lowest limit decides for each pixel. A chunk in which that is 0 everywhere skips
            // the costly conversions.
            if (Bits(coverage != 0) == 0) return;

            const RgbLanes before = LoadRgb(rows, x, count);
            const RgbLanes after = ToRgb(ApplyCurves(curves, ToHsl(before)));
            for (int i = 0; i < 3; ++i) {
                const Lanes blended = BlendByCoverage(before[i], after[i], coverage);
                // Rounding can carry a value just below 65536 up to 256, which does not fit 8
                // bits, hence the cap.
                Store(rows[i] + x, kIsEightBit ? Min(ShiftRounded(blended, 8), All(255)) : blended, count);
            }
        });
    }
}

}  // namespace

void ApplyColorTone(const TileRegion& region, const CColorToneFilter& curves, const ToneLimits& limits) {
    std::visit([&](const auto& color) { Apply(color, region.outputRect, curves, limits); }, region.color);
}

}  // namespace vx::avx2
VX_END_AVX2
