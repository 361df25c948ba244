#include "imaging/smoothing/avx2/Lanes.h"
#include "imaging/smoothing/avx2/Stages.h"

VX_BEGIN_AVX2
namespace vx::avx2 {
namespace {

Lanes CountShift(Lanes direction) {
    return (4 * (direction - 1)) & 31;
}

}  // namespace

// A lane counts the votes for all eight directions, in four bits each. A count that spills into the next is
// past 13 of 25 by then, and can no longer be beaten.
[[gnu::flatten]] void VoteOnDirections(const SmoothingLevel& level, const Rect& area) {
    const Rect inner = Intersection(area, level.Bounds().Inflated(-2, -2));
    const MaskView directions = level.direction;

    for (int y = inner.top; y < inner.bottom; ++y) {
        ForEachChunk(inner.left, inner.right, [&](int x, int count) {
            const Lanes isEdge = Load(&level.edges[kLuma].At(x, y), count) != 0;
            if (Bits(isEdge) == 0) return;

            const Lanes own = Load(&directions.At(x, y), count);
            Lanes votes{};
            Lanes leader = own;
            Lanes leaderVotes{};
            for (int row = y - 2; row <= y + 2; ++row) {
                for (int column = x - 2; column <= x + 2; ++column) {
                    const Lanes direction = Load(&directions.At(column, row), count);
                    const Lanes hasOne = direction != 0;
                    votes = WrappingAdd(votes, (hasOne & 1) << CountShift(direction));
                    const Lanes itsVotes = hasOne & (votes >> CountShift(direction)) & 15;
                    leader = itsVotes > leaderVotes ? direction : leader;
                    leaderVotes = Max(leaderVotes, itsVotes);
                }
            }
            const Lanes outvoted = isEdge & (((votes >> CountShift(own)) & 15) < leaderVotes);
            Store(&level.directionVoted.At(x, y), outvoted ? leader : own, count);
        });
    }
}

}  // namespace vx::avx2
VX_END_AVX2
