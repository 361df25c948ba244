#pragma once

#include <array>

#include "imaging/smoothing/Pyramid.h"

namespace vx {

// The first four are the diagonals and the axes. The others lie between them, and count double.
constexpr Point kDirections[] = {{1, 1}, {1, -1}, {1, 0}, {0, 1}, {2, 1}, {2, -1}, {1, 2}, {1, -2}};
constexpr int kMainDirections = 4;
constexpr int kAllDirections = 8;

// The pixels along a direction, from the nearest outwards and on alternate sides: +1, -1, +2, ... -5.
constexpr int kRayLength = 10;
using Ray = std::array<Point, kRayLength>;

constexpr std::array<Ray, kAllDirections> kRays = [] {
    std::array<Ray, kAllDirections> rays;
    for (int direction = 0; direction < kAllDirections; ++direction) {
        const Point vector = kDirections[direction];
        const int divisor = direction < kMainDirections ? 1 : 2;
        for (int step = 1; step <= kRayLength / 2; ++step) {
            const Point offset = {step * vector.x / divisor, step * vector.y / divisor};
            rays[direction][2 * step - 2] = offset;
            rays[direction][2 * step - 1] = -offset;
        }
    }
    return rays;
}();

// One pixel forwards (side 1) or backwards (side -1). Halves round down, so the two need not be opposites.
constexpr Point Step(int direction, int side) {
    const int shift = direction < kMainDirections ? 0 : 1;
    return {(side * kDirections[direction].x) >> shift, (side * kDirections[direction].y) >> shift};
}

// Gives every luma edge the direction in which the level's result changes least, in both direction maps.
void BuildDirectionMap(const SmoothingLevel& level);

// Lets the 5 x 5 around each luma edge in `area` outvote its direction, in the voted map.
void VoteOnDirections(const SmoothingLevel& level, const Rect& area);

}  // namespace vx
