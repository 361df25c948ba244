#pragma once

#include <cstring>

#include "imaging/smoothing/Pyramid.h"

// Finding the edges that smoothing must spare, in three steps over each channel of a level. Every step
// goes through the pixels in reading order and sees the marks that it made earlier.

namespace vx {

// Calls `visit(x, y)` for each pixel of `area` that bears a mark when its turn comes. Most bear none, and are
// passed eight at a time.
void ForEachEdge(TPlaneView<const Edge> edges, const Rect& area, auto visit) {
    for (int y = area.top; y < area.bottom; ++y) {
        const Edge* row = edges.Row(y).data();
        for (int x = area.left; x < area.right; x += 8) {
            std::uint64_t marks = 1;
            if (x + 8 <= area.right) std::memcpy(&marks, row + x, 8);
            if (marks == 0) continue;
            for (int column = x; column < std::min(x + 8, area.right); ++column)
                if (row[column] != Edge::None) visit(column, y);
        }
    }
}

// Where a pixel is compared, in this order.
constexpr Point kEdgeProbes[] = {{-2, -2}, {2, 2}, {-2, 2}, {2, -2}, {0, 3}, {0, -3}, {3, 0}, {-3, 0}};

// A difference that leaves less than threshold >> shift of the threshold is a strong or a weak edge.
struct EdgeMargins {
    int strongShift;
    int weakShift;
};

constexpr EdgeMargins MarginsOf(Channel channel) {
    return channel == kLuma ? EdgeMargins{3, 2} : EdgeMargins{10, 8};
}

// A candidate marks the pixel that it differs from as well. In luma, a weak mark never replaces another.
inline void MarkPair(Channel channel, Edge mark, Edge& pixel, Edge& probed) {
    pixel = mark;
    if (channel != kLuma || mark == Edge::StrongCandidate || probed == Edge::None) probed = mark;
}

// Step 1: marks both ends of the first probe that differs by nearly the threshold or more.
void MarkEdgeCandidates(const SmoothingLevel& level, Channel channel);

// Step 2: a candidate with company becomes an edge, and its whole window with it; a lone one is dropped.
void ConfirmEdges(const SmoothingLevel& level, Channel channel);

// Step 3: drops patches of edge that a small square encloses. They are pores and blemishes.
void RemoveSmallPatches(const SmoothingLevel& level, Channel channel);

// Step 3 tries squares from the smallest radius to the largest; none when that is smaller still.
constexpr int kSmallestPatchRadius = 2;

constexpr int LargestPatchRadius(int levelIndex, Channel channel) {
    if (channel == kLuma) return levelIndex == 1 ? 3 : 0;
    return 7 - levelIndex;
}

// Step 3 for one marked pixel.
void RemovePatchAround(TPlaneView<Edge> edges, Point at, int largestRadius);

}  // namespace vx
