/*
 * Finishes the merged result in place, a chunk of pixels at a time: one function fades it back to
 * the input where the mask is low, the other pushes luma away from a local blur of itself.
 */
#include "imaging/smoothing/avx2/Lanes.h"
#include "imaging/smoothing/avx2/Stages.h"

VX_BEGIN_AVX2
namespace vx::avx2 {

[[gnu::flatten]] void BlendWithMask(const SmoothingLevel& base, ConstMaskView mask, const Rect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        const auto input = RowsOf(base.input, y);
        const auto result = RowsOf(base.result, y);
        const std::uint8_t* skin = RowOf(mask, y);
        ForEachChunk(area.left, area.right, [&](int x, int count) {
            const Lanes weight = Load(skin + x, count);
            for (const Channel channel : kChannels) {
                int* at = result[channel] + x;
                Store(at, BlendByMask(Load(input[channel] + x, count), Load(at, count), weight), count);
            }
        });
    }
}

[[gnu::flatten]] void Sharpen(const SmoothingLevel& base, const Rect& area, TPlaneView<int> scratch) {
    const int gain = SharpenGain(base.record->sharpen);
    const int lumaMax = base.Depth().luma.high;
    const ConstMaskView transparency = base.transparency;
    // The outermost ring of the tile lacks a full neighbourhood and stays as it is.
    const Rect inner = Intersection(area, base.Bounds().Inflated(-1, -1));
    if (inner.IsEmpty()) return;
    const Rect read = inner.Inflated(1, 1);
    // Luma is overwritten as the loop goes, so the neighbours have to come from a copy.
    scratch.Crop(read).CopyFrom(base.result[kLuma].Crop(read));

    for (int y = inner.top; y < inner.bottom; ++y) {
        int* out = RowOf(base.result[kLuma], y);
        ForEachChunk(inner.left, inner.right, [&](int x, int count) {
            const auto luma = [&](int column, int row) { return Load(&scratch.At(column, row), count); };
            const auto across = [&](int row) {
                return luma(x - 1, row) + 2 * luma(x, row) + luma(x + 1, row);
            };
            const Lanes own = luma(x, y);
            // The weights are 1 2 1, 2 5 2 and 1 2 1, which add up to 17.
            const Lanes blur = (across(y - 1) + 2 * across(y) + across(y + 1) + own) / 17;
            // With a gain of half the unit, 100 over a blur of 90 gives 110, and the store below
            // goes half the way, to 105. The gain must stay below the unit to keep the divisor
            // positive.
            const Lanes sharp =
                Divide(Max(kSharpenUnit * own - gain * blur, All(0)), All(kSharpenUnit - gain));

            // The AND stays at 255 only if all nine values are 255, so one less than opaque
            // neighbour is enough to leave the pixel unsharpened.
            Lanes opacity = All(kMaskFull);
            if (!transparency.IsEmpty()) {
                for (int row = y - 1; row <= y + 1; ++row)
                    for (int column = x - 1; column <= x + 1; ++column)
                        opacity &= Load(&transparency.At(column, row), count);
            }
            Store(out + x, opacity == kMaskFull ? Clamp(own - ((own - sharp) >> 1), 0, lumaMax) : own, count);
        });
    }
}

}  // namespace vx::avx2
VX_END_AVX2
