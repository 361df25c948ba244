/*
 * Converts a tile's samples to luma and chroma and back, a chunk of pixels at a time. The public
 * functions visit the colour variant once per call, so that Convert and Write are compiled for one
 * sample type and know its depth as a constant. Write mixes the smoothed result with the input by
 * strength and then by the masks, and stores the outcome over the tile's old colours.
 */
#include "imaging/smoothing/avx2/Lanes.h"
#include "imaging/smoothing/avx2/Stages.h"

VX_BEGIN_AVX2
namespace vx::avx2 {
namespace {

template <typename Sample>
[[gnu::flatten]] void Convert(const TColorPlanes<Sample>& color, const YccView& planes) {
    constexpr DepthTraits depth = kDepth<Sample>;
    for (int y = 0; y < color[0].Height(); ++y) {
        const auto in = RowsOf(color, y);
        const auto out = RowsOf(planes, y);
        ForEachChunk(0, color[0].Width(), [&](int x, int count) {
            // Samples are shifted down to the working depth here, and Write shifts them back up.
            const auto load = [&](int plane) { return Load(in[plane] + x, count) >> depth.sampleShift; };
            const PerChannel<Lanes> sums = WeighRgb(load(0), load(1), load(2));
            for (const Channel channel : kChannels)
                Store(out[channel] + x, sums[channel] >> depth.inputShift, count);
        });
    }
}

template <typename Sample>
[[gnu::flatten]] void Write(const SmoothingLevel& base, const TileRegion& region,
                            const TColorPlanes<Sample>& color) {
    constexpr DepthTraits depth = kDepth<Sample>;
    const CBinLookup outputWeight(base.record->outputWeight);
    const Rect area = region.outputRect;

    for (int y = area.top; y < area.bottom; ++y) {
        const auto input = RowsOf(base.input, y);
        const auto result = RowsOf(base.result, y);
        const auto out = RowsOf(color, y);
        // The strength follows the luma of the next coarser level, where rows 6 and 7 share row 3.
        // That level's result must be finished before anything is written.
        const int* coarseLuma = RowOf(base.coarser->result[kLuma], y >> 1);
        const std::uint8_t* selection = RowOf(region.selection, y);
        const std::uint8_t* transparency = RowOf(region.transparency, y);

        ForEachChunk(area.left, area.right, [&](int x, int count) {
            // The analyzer does not see the value of kDepth's specialisations.
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
            const Lanes weight = outputWeight[Bin(LoadCoarse(coarseLuma, x, count), depth.binShift)];
            PerChannel<Lanes> before, after;
            for (const Channel channel : kChannels) {
                before[channel] = Load(input[channel] + x, count);
                after[channel] = BlendByStrength(before[channel], Load(result[channel] + x, count), weight);
            }

            std::array samples = WeighYcc(after);
            for (Lanes& sample : samples) sample = ShiftRounded(sample, depth.outputShift);
            // Without masks, the input need not be converted back at all.
            if (selection || transparency) {
                // The lower coverage counts: 200 in the selection and 120 in the transparency give
                // 120.
                const Lanes coverage =
                    Min(LoadCoverage(selection, x, count), LoadCoverage(transparency, x, count));
                const std::array from = WeighYcc(before);
                for (int i = 0; i < 3; ++i)
                    samples[i] =
                        BlendByCoverage(ShiftRounded(from[i], depth.outputShift), samples[i], coverage);
            }
            // The clamp comes before the shift, because sampleMax is counted at the working depth.
            // It is needed since some mixes of luma and chroma lie outside the range of a colour.
            for (int i = 0; i < 3; ++i)
                Store(out[i] + x, Clamp(samples[i], 0, depth.sampleMax) << depth.sampleShift, count);
        });
    }
}

}  // namespace

void ConvertToYCbCr(const TileRegion& region, const SmoothingLevel& base) {
    std::visit([&](const auto& color) { Convert(color, base.input); }, region.color);
}

void WriteOutput(const SmoothingLevel& base, const TileRegion& region) {
    std::visit([&](const auto& color) { Write(base, region, color); }, region.color);
}

}  // namespace vx::avx2
VX_END_AVX2
