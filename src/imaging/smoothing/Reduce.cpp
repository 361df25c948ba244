/*
 * Averages each 3 x 3 window of a level into one pixel of the level it points to as coarser,
 * weighted so that transparent pixels add no colour.
 */
#include "imaging/smoothing/Reduce.h"

namespace vx {
namespace {

void ReducePixel(const SmoothingLevel& fine, int x, int y) {
    // Coarse column 3 reads fine columns 5 to 7. At the border the window is clipped, so column 0
    // reads only 0 and 1.
    const Rect window = Intersection(Rect::At({2 * x - 1, 2 * y - 1}, {3, 3}), fine.Bounds());
    PerChannel<int> sums{};  // up to 9 x 255 x 43982, which leaves room for Average
    int total = 0;
    int clearest = kMaskFull;
    for (int row = window.top; row < window.bottom; ++row) {
        for (int column = window.left; column < window.right; ++column) {
            const int weight = CoverageAt(fine.transparency, column, row);
            for (const Channel channel : kChannels)
                sums[channel] += weight * fine.input[channel].At(column, row);
            total += weight;
            clearest = std::min(clearest, weight);
        }
    }

    const SmoothingLevel& coarse = *fine.coarser;
    // A window without any coverage becomes 0, which avoids a division by zero.
    for (const Channel channel : kChannels)
        coarse.input[channel].At(x, y) = total == 0 ? 0 : Average(sums[channel], total);
    if (!coarse.ownTransparency.IsEmpty()) coarse.ownTransparency.At(x, y) = clearest;
}

}  // namespace

void ReduceToCoarser(const SmoothingLevel& fine, const Rect& area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) ReducePixel(fine, x, y);
}

}  // namespace vx
