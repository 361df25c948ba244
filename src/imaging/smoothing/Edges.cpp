/*
 * Turns differences between nearby input pixels into edge marks, all in the `edges` plane of the
 * channel. Marking clears that plane, confirming judges the candidates left in it, and patch
 * removal wipes what is too small, so the order is fixed. Thresholds follow the lightness of the
 * coarser level's input, which must therefore be filled first. The scans read marks that they have
 * just changed, so their direction matters too.
 */
#include "imaging/smoothing/Edges.h"

#include <cstdlib>

namespace vx {
namespace {

// Slides from bin to bin with the lightness of the surroundings, so that no contour shows between two bins.
int LumaThreshold(const SmoothingLevel& level, int x, int y) {
    const BinTable& thresholds = level.Settings().lumaThreshold;
    const int shift = level.Depth().binShift;
    const int luma = level.Surround(kLuma, x, y);
    const int bin = level.Depth().Bin(luma);

    int threshold = thresholds[bin];
    // Thresholds of 40 and 60 with a shift of 5 give 40 + (20 * 16 >> 5) = 50 for a luma 16 above
    // the start of its bin. The top bin has no successor to read and stays flat.
    if (!level.IsLast() && bin + 1 < kBinCount)
        threshold += ((thresholds[bin + 1] - threshold) * (luma - (bin << shift))) >> shift;
    // The finest detail of deep shadows, such as lashes and dark hair, has little contrast to show.
    return level.index == 1 && bin == 0 ? threshold >> 4 : threshold;
}

// Lower where the surroundings are red and of middle lightness, which guards the lips. May be negative.
int ChromaThreshold(const SmoothingLevel& level, Channel channel, int x, int y) {
    const int bin = level.Depth().Bin(level.Surround(kLuma, x, y));
    const int threshold = level.Settings().chromaThreshold[bin];
    if (channel != kChromaR || level.index < 2) return threshold;

    const int redness =
        std::max(0, level.Surround(kChromaR, x, y) - std::abs(level.Surround(kChromaB, x, y)));
    const int midtone = 6 - std::abs(bin - 5);
    // At level 2 in bin 5, a redness of 40 takes off 40 * 32 * 6 >> 9 = 15. Deeper levels take off
    // less for the same redness.
    return threshold - ((redness * std::min(16 * level.index, 64) * midtone) >> (level.index + 7));
}

void ProbeAround(const SmoothingLevel& level, Channel channel, Point at) {
    const TPlaneView<int> plane = level.input[channel];
    const TPlaneView<Edge> edges = level.edges[channel];
    const EdgeMargins margins = MarginsOf(channel);
    const int threshold =
        channel == kLuma ? LumaThreshold(level, at.x, at.y) : ChromaThreshold(level, channel, at.x, at.y);

    for (const Point offset : kEdgeProbes) {
        const Point probe = at + offset;
        if (!level.Bounds().Contains(probe)) continue;
        // With a luma threshold of 64 the margin must be below 8 for a strong mark and below 16
        // for a weak one, so differences from 57 up are strong and 49 to 56 weak. A chroma
        // threshold of 0 to 255 shifts to 0, so there only differences above it count, as strong.
        const int margin = threshold - std::abs(plane.At(probe.x, probe.y) - plane.At(at.x, at.y));
        const Edge mark = margin < threshold >> margins.strongShift ? Edge::StrongCandidate
                          : margin < threshold >> margins.weakShift ? Edge::WeakCandidate
                                                                    : Edge::None;
        if (mark != Edge::None)
            return MarkPair(channel, mark, edges.At(at.x, at.y), edges.At(probe.x, probe.y));
    }
}

constexpr Rect Square(Point center, int radius) {
    return Rect::At(center, {1, 1}).Inflated(radius, radius);
}

int CountMarks(TPlaneView<const Edge> window, Edge lowest) {
    int count = 0;
    for (int y = 0; y < window.Height(); ++y)
        for (const Edge edge : window.Row(y)) count += edge >= lowest;
    return count;
}

// A candidate needs kNeeded marks of at least kLowest within kRadius, itself among them.
template <int kRadius, int kNeeded, Edge kLowest>
void Confirm(TPlaneView<Edge> edges) {
    // The inset of 2 keeps even the 5 by 5 window of luma inside the plane.
    ForEachEdge(edges, Rect::At({}, edges.GetSize()).Inflated(-2, -2), [&](int x, int y) {
        Edge& edge = edges.At(x, y);
        if (edge < Edge::StrongCandidate) return;
        const TPlaneView<Edge> window = edges.Crop(Square({x, y}, kRadius));
        // The fill also settles candidates further on, which are then passed over. The count
        // follows the order of the enum, so a lowest of Weak leaves Strong marks out.
        if (CountMarks(window, kLowest) >= kNeeded)
            window.Fill(edge == Edge::StrongCandidate ? Edge::Strong : Edge::Weak);
        else
            edge = Edge::None;
    });
}

// Whether the outline of `square` is free of marks, as far as it lies inside the level.
bool IsOutlineClear(TPlaneView<const Edge> edges, const Rect& square) {
    const Rect bounds = Rect::At({}, edges.GetSize());
    const auto isMarked = [&](int x, int y) {
        return bounds.Contains({x, y}) && edges.At(x, y) != Edge::None;
    };
    for (int x = square.left; x < square.right; ++x)
        if (isMarked(x, square.top) || isMarked(x, square.bottom - 1)) return false;
    for (int y = square.top; y < square.bottom; ++y)
        if (isMarked(square.left, y) || isMarked(square.right - 1, y)) return false;
    return true;
}

}  // namespace

void MarkEdgeCandidates(const SmoothingLevel& level, Channel channel) {
    const TPlaneView<Edge> edges = level.edges[channel];
    edges.Fill(Edge::None);
    // A pixel already marked as the far end of an earlier pair is not probed itself.
    for (int y = 0; y < edges.Height(); ++y)
        for (int x = 0; x < edges.Width(); ++x)
            if (edges.At(x, y) == Edge::None) ProbeAround(level, channel, {x, y});
}

void ConfirmEdges(const SmoothingLevel& level, Channel channel) {
    if (channel == kLuma)
        Confirm<2, 3, Edge::Weak>(level.edges[channel]);
    else
        Confirm<1, 2, Edge::Strong>(level.edges[channel]);
}

void RemoveSmallPatches(const SmoothingLevel& level, Channel channel) {
    const TPlaneView<Edge> edges = level.edges[channel];
    const int largest = LargestPatchRadius(level.index, channel);
    // Luma gets past this at level 1 alone. Chroma tries radii up to 6 at level 1, just 2 at level
    // 5, and stops here at level 6.
    if (largest < kSmallestPatchRadius) return;
    ForEachEdge(edges, level.Bounds(), [&](int x, int y) { RemovePatchAround(edges, {x, y}, largest); });
}

void RemovePatchAround(TPlaneView<Edge> edges, Point at, int largestRadius) {
    for (int radius = kSmallestPatchRadius; radius <= largestRadius; ++radius) {
        const Rect square = Square(at, radius);
        // From the top left pixel of a lone 3 by 3 patch, the outline at radius 2 runs into the
        // patch's far side; the one at radius 3 is clear, so that square is wiped.
        if (!IsOutlineClear(edges, square)) continue;
        edges.Crop(Intersection(square, Rect::At({}, edges.GetSize()))).Fill(Edge::None);
        return;
    }
}

}  // namespace vx
