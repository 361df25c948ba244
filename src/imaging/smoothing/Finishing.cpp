/*
 * Applies the last touches to level 0, in place on its result planes: a blend back towards the
 * input under a mask, and a sharpening of luma. Sharpening first copies the luma to `scratch`, so
 * that each blur reads neighbours not yet sharpened. The gain stays below kSharpenUnit for
 * settings up to 70, which keeps the divisor in Sharpen above zero.
 */
#include "imaging/smoothing/Finishing.h"

#include <cmath>

namespace vx {
namespace {

bool IsOpaqueAround(ConstMaskView transparency, int x, int y) {
    for (int row = y - 1; row <= y + 1; ++row)
        for (int column = x - 1; column <= x + 1; ++column)
            if (!IsOpaqueAt(transparency, column, row)) return false;
    return true;
}

// Weights 1 2 1 / 2 5 2 / 1 2 1.
int BlurAround(TPlaneView<const int> luma, int x, int y) {
    const auto across = [&](int row) {
        return luma.At(x - 1, row) + 2 * luma.At(x, row) + luma.At(x + 1, row);
    };
    return (across(y - 1) + 2 * across(y) + across(y + 1) + luma.At(x, y)) / 17;
}

}  // namespace

void BlendWithMask(const SmoothingLevel& base, ConstMaskView mask, const Rect& area) {
    for (const Channel channel : kChannels) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                int& result = base.result[channel].At(x, y);
                result = BlendByMask(base.input[channel].At(x, y), result, mask.At(x, y));
            }
        }
    }
}

int SharpenGain(int sharpen) {
    // A setting of 0 gives 4096 - 4096 = 0, 35 gives 4096 - 64 = 4032, and 70 gives 4096 - 1 =
    // 4095.
    return static_cast<int>(kSharpenUnit - std::pow(2.0, (70 - sharpen) * 12 / 70.0));
}

void Sharpen(const SmoothingLevel& base, const Rect& area, TPlaneView<int> scratch) {
    const int gain = SharpenGain(base.record->sharpen);
    const Rect inner = Intersection(area, base.Bounds().Inflated(-1, -1));
    if (inner.IsEmpty()) return;
    const Rect read = inner.Inflated(1, 1);
    scratch.Crop(read).CopyFrom(base.result[kLuma].Crop(read));

    for (int y = inner.top; y < inner.bottom; ++y) {
        for (int x = inner.left; x < inner.right; ++x) {
            if (!IsOpaqueAround(base.transparency, x, y)) continue;
            const int own = scratch.At(x, y);
            const int sharp =
                std::max(0, kSharpenUnit * own - gain * BlurAround(scratch, x, y)) / (kSharpenUnit - gain);
            // Goes half the way to `sharp`. At a gain of 4032, a pixel of 110 over a blur of 109
            // has a sharp value of 11072 / 64 = 173 and ends at 142.
            base.result[kLuma].At(x, y) = base.Depth().luma.Clamp(own - ((own - sharp) >> 1));
        }
    }
}

}  // namespace vx
