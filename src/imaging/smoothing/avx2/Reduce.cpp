/*
 * Halves a level into the next coarser one: each new pixel is the mean of the 3 x 3 window around
 * twice its coordinates, weighted by transparency if there is any. ReduceToCoarser works on eight
 * pixels at a time where window and loads stay inside the finer level, and hands the rest to the
 * plain stage.
 */
#include "imaging/smoothing/avx2/Lanes.h"
#include "imaging/smoothing/avx2/Stages.h"

VX_BEGIN_AVX2
namespace vx::avx2 {
namespace {

// Both do eight pixels from (x, y) of the coarser level.
void ReduceOpaque(const SmoothingLevel& fine, int x, int y) {
    for (const Channel channel : kChannels) {
        const TPlaneView<int> plane = fine.input[channel];
        const int* row = RowOf(plane, 2 * y);
        const auto sumAround = [&](int column) {
            const auto down = [&](const int* at) {
                return Load(at - plane.Stride()) + Load(at) + Load(at + plane.Stride());
            };
            return down(row + column - 1) + down(row + column) + down(row + column + 1);
        };
        const Lanes sum = EvenLanes(sumAround(2 * x), sumAround(2 * x + kLanes));
        // The mean is taken in quarters and goes up from three quarters on: a sum of 50 gives 22
        // and then 5, a sum of 52 gives 23 and then 6.
        Store(&fine.coarser->input[channel].At(x, y), (4 * sum / 9 + 1) >> 2);
    }
}

void ReduceWeighted(const SmoothingLevel& fine, int x, int y) {
    PerChannel<Lanes> sums{};
    Lanes total{};
    Lanes clearest = All(kMaskFull);
    for (int row = 2 * y - 1; row <= 2 * y + 1; ++row) {
        for (int column = 2 * x - 1; column <= 2 * x + 1; ++column) {
            const auto everySecond = [&](const auto* from) {
                return EvenLanes(Load(from), Load(from + kLanes));
            };
            const Lanes weight = everySecond(&fine.transparency.At(column, row));
            for (const Channel channel : kChannels)
                sums[channel] += weight * everySecond(&fine.input[channel].At(column, row));
            total += weight;
            clearest = Min(clearest, weight);
        }
    }

    const SmoothingLevel& coarse = *fine.coarser;
    // Nine weights of 0 make the sum 0 as well, and dividing by 1 then gives 0.
    for (const Channel channel : kChannels)
        Store(&coarse.input[channel].At(x, y), Average(sums[channel], Max(total, All(1))));
    Store(&coarse.ownTransparency.At(x, y), clearest);
}

}  // namespace

[[gnu::flatten]] void ReduceToCoarser(const SmoothingLevel& fine, const Rect& area) {
    // Where the whole window lies inside the finer level, with a column to spare for the loads.
    const Rect inner = Intersection(area, {1, 1, (fine.size.width - 1) / 2, fine.size.height / 2});
    // The loads reach column 2 * x + 16. At a width of 33, inner ends at 16 at most, so x is at
    // most 8 and the reach is column 32, the last one.
    if (inner.Width() < kLanes || inner.IsEmpty()) return vx::ReduceToCoarser(fine, area);

    for (int y = inner.top; y < inner.bottom; ++y) {
        for (int next = inner.left; next < inner.right; next += kLanes) {
            // Columns 1 to 15 go as x = 1 and x = 8. Column 8 is done twice with the same outcome,
            // as only the coarser level is written. The width test above keeps x from falling left
            // of inner.
            const int x = std::min(next, inner.right - kLanes);  // the last chunk overlaps the one before
            fine.transparency.IsEmpty() ? ReduceOpaque(fine, x, y) : ReduceWeighted(fine, x, y);
        }
    }
    for (const Rect& strip : Surrounding(inner, area)) vx::ReduceToCoarser(fine, strip);
}

}  // namespace vx::avx2
VX_END_AVX2
