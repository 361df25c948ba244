#include "imaging/smoothing/Directions.h"

#include <climits>

#include "imaging/smoothing/Edges.h"

namespace vx {
namespace {

// The squared change over two pixels to either side.
int ChangeAlong(const SmoothingLevel& level, Point at, int direction) {
    const TPlaneView<int> luma = level.result[kLuma];
    int change = 0;
    for (const Point offset : std::span(kRays[direction]).first<4>()) {
        const Point sample = at + offset;
        if (!level.Bounds().Contains(sample)) continue;
        const int difference = (luma.At(sample.x, sample.y) - luma.At(at.x, at.y)) >> 6;
        change += difference * difference;
    }
    return change;
}

// Of equals, the first.
int CalmestDirection(const SmoothingLevel& level, Point at) {
    const int count = level.Settings().levelClass == LevelClass::Coarse ? kMainDirections : kAllDirections;
    int calmest = 0;
    int least = INT_MAX;
    for (int direction = 0; direction < count; ++direction) {
        const int change = ChangeAlong(level, at, direction);
        if (change < least) {
            least = change;
            calmest = direction;
        }
    }
    return calmest;
}

// Hands the direction to the pixel, and to those along it that have none yet.
void SpreadDirection(const SmoothingLevel& level, Point at, int direction) {
    const Point first = Step(direction, 1);
    const Point second = kRays[direction][2];
    for (const Point pixel : {at, at + first, at - first, at + second, at - second}) {
        if (level.Bounds().Contains(pixel) && level.direction.At(pixel.x, pixel.y) == 0)
            level.direction.At(pixel.x, pixel.y) = direction + 1;
    }
}

// The direction that first reaches the highest count, unless `own` does as well as that.
int Vote(ConstMaskView window, int own) {
    std::array<int, kAllDirections + 1> votes{};
    int leader = own;
    int leaderVotes = 0;
    for (int y = 0; y < window.Height(); ++y) {
        for (const int direction : window.Row(y)) {
            if (direction != 0 && ++votes[direction] > leaderVotes) {
                leader = direction;
                leaderVotes = votes[direction];
            }
        }
    }
    return votes[own] < leaderVotes ? leader : own;
}

}  // namespace

void BuildDirectionMap(const SmoothingLevel& level) {
    const TPlaneView<Edge> edges = level.edges[kLuma];
    level.direction.Fill(0);
    // Even rows and columns go first, so that what they spread fills most of the gaps between them.
    for (const int firstRow : {0, 1})
        for (int y = firstRow; y < edges.Height(); y += 2)
            for (const int firstColumn : {0, 1})
                for (int x = firstColumn; x < edges.Width(); x += 2)
                    if (edges.At(x, y) != Edge::None && level.direction.At(x, y) == 0)
                        SpreadDirection(level, {x, y}, CalmestDirection(level, {x, y}));
    level.directionVoted.CopyFrom(level.direction);
}

void VoteOnDirections(const SmoothingLevel& level, const Rect& area) {
    ForEachEdge(level.edges[kLuma], Intersection(area, level.Bounds().Inflated(-2, -2)), [&](int x, int y) {
        const MaskView window = level.direction.Crop(Rect::At({x - 2, y - 2}, {5, 5}));
        level.directionVoted.At(x, y) = Vote(window, level.direction.At(x, y));
    });
}

}  // namespace vx
