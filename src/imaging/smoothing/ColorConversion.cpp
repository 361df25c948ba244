/*
 * Carries colours into the engine's luma and chroma planes and back. ConvertToYCbCr has to fill
 * the base input first, because WriteOutput takes the old colour from it as well as the new one
 * from the results.
 */
#include "imaging/smoothing/ColorConversion.h"

namespace vx {
namespace {

template <typename Sample>
void Convert(const TColorPlanes<Sample>& color, const YccView& planes) {
    constexpr DepthTraits depth = kDepth<Sample>;
    const auto& [red, green, blue] = color;
    for (int y = 0; y < red.Height(); ++y) {
        for (int x = 0; x < red.Width(); ++x) {
            const PerChannel<int> sums =
                WeighRgb<int>(red.At(x, y) >> depth.sampleShift, green.At(x, y) >> depth.sampleShift,
                              blue.At(x, y) >> depth.sampleShift);
            // White in 8 bits sums to 5498 x 255 = 1401990 for luma, and >> 6 makes that 21906,
            // the top of the depth's luma range.
            for (const Channel channel : kChannels)
                planes[channel].At(x, y) = sums[channel] >> depth.inputShift;
        }
    }
}

template <typename Sample>
void Write(const SmoothingLevel& base, const TileRegion& region, const TColorPlanes<Sample>& color) {
    constexpr DepthTraits depth = kDepth<Sample>;
    const Rect area = region.outputRect;

    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // Lightness is judged by the coarser level's result, where one pixel covers 2 x 2
            // here. That result must be finished before this runs. An 8-bit luma of 5000 falls in
            // bin 5000 >> 11 = 2.
            const int bin = depth.Bin(base.coarser->result[kLuma].At(x >> 1, y >> 1));
            PerChannel<int> before, after;
            for (const Channel channel : kChannels) {
                before[channel] = base.input[channel].At(x, y);
                after[channel] = BlendByStrength(before[channel], base.result[channel].At(x, y),
                                                 base.record->outputWeight[bin]);
            }

            const int coverage =
                std::min(CoverageAt(region.selection, x, y), CoverageAt(region.transparency, x, y));
            // The old colour is rebuilt from the input planes instead of read from the tile, so
            // both sides of the blend carry the same rounding.
            const std::array from = WeighYcc(before);
            const std::array to = WeighYcc(after);
            for (int i = 0; i < 3; ++i) {
                const int sample = BlendByCoverage(ShiftRounded(from[i], depth.outputShift),
                                                   ShiftRounded(to[i], depth.outputShift), coverage);
                // Smoothed luma and chroma can combine to a colour outside the sample range. The
                // clamp comes before the shift because sampleMax is on the reduced scale.
                color[i].At(x, y) = std::clamp(sample, 0, depth.sampleMax) << depth.sampleShift;
            }
        }
    }
}

}  // namespace

void ConvertToYCbCr(const TileRegion& region, const SmoothingLevel& base) {
    std::visit([&](const auto& color) { Convert(color, base.input); }, region.color);
}

void WriteOutput(const SmoothingLevel& base, const TileRegion& region) {
    std::visit([&](const auto& color) { Write(base, region, color); }, region.color);
}

}  // namespace vx
