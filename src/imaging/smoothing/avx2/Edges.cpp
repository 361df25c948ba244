#include <bit>

#include "imaging/smoothing/avx2/Lanes.h"
#include "imaging/smoothing/avx2/Stages.h"

VX_BEGIN_AVX2
namespace vx::avx2 {
namespace {

constexpr int kProbeReach = 3;

// The thresholds of one channel of a level, eight pixels at a time.
class CThresholds {
public:
    CThresholds(const SmoothingLevel& level, Channel channel)
        : m_level(level),
          m_channel(channel),
          m_table(channel == kLuma ? level.Settings().lumaThreshold : level.Settings().chromaThreshold) {}

    Lanes At(int x, int y, int count) const {
        const auto surround = [&](Channel channel) {
            return LoadCoarse(RowOf(m_level.coarser->input[channel], y >> 1), x, count);
        };
        const int shift = m_level.Depth().binShift;
        const Lanes luma = surround(kLuma);
        const Lanes bin = Bin(luma, shift);
        Lanes threshold = m_table[bin];

        if (m_channel == kLuma) {
            const Lanes next = m_table[Min(bin + 1, All(kBinCount - 1))];
            threshold += ((next - threshold) * (luma - (bin << shift))) >> shift;
            if (m_level.index == 1) threshold = bin == 0 ? threshold >> 4 : threshold;
        } else if (m_channel == kChromaR && m_level.index >= 2) {
            const Lanes redness = Max(surround(kChromaR) - Abs(surround(kChromaB)), All(0));
            threshold -=
                (redness * std::min(16 * m_level.index, 64) * (6 - Abs(bin - 5))) >> (m_level.index + 7);
        }
        return threshold;
    }

private:
    const SmoothingLevel& m_level;
    Channel m_channel;
    CBinLookup m_table;
};

// Whether any probe differs by more than `limit`, which is seldom so. Not near the border.
bool IsAnyProbeUnlike(const int* at, std::ptrdiff_t stride, Lanes limit) {
    const Lanes center = Load(at);
    Lanes lowest = center;
    Lanes highest = center;
    for (const Point offset : kEdgeProbes) {
        const Lanes probe = Load(at + offset.y * stride + offset.x);
        lowest = Min(lowest, probe);
        highest = Max(highest, probe);
    }
    return Bits(Max(highest - center, center - lowest) > limit) != 0;
}

// The first probe that differs by more than `limit`, as its difference x 8 + its index; else -1.
Lanes FirstUnlikeProbe(TPlaneView<const int> plane, int x, int y, int count, Lanes limit) {
    const int* at = &plane.At(x, y);
    const Lanes center = Load(at, count);
    Lanes found = All(-1);
#pragma GCC unroll 8
    for (int probe = std::size(kEdgeProbes) - 1; probe >= 0; --probe) {
        const Point offset = kEdgeProbes[probe];
        if (y + offset.y < 0 || y + offset.y >= plane.Height()) continue;
        const int* from = at + offset.y * plane.Stride() + offset.x;
        const Lanes column = x + offset.x + kLaneIndex;
        const Lanes inside = (column >= 0) & (column < plane.Width());
        const Lanes difference = Abs(LoadWhere(inside, from) - center);
        found = (inside & (difference > limit)) ? difference << 3 | probe : found;
    }
    return found;
}

// Bit i tells whether pixel i of 32 has a square around it whose outline is clear.
std::uint32_t FindEnclosed(const Edge* at, std::ptrdiff_t stride, int largestRadius) {
    std::uint32_t enclosed = 0;
    for (int radius = kSmallestPatchRadius; radius <= largestRadius; ++radius) {
        Lanes outline{};
        for (int i = -radius; i < radius; ++i) {
            outline |= LoadBytes(at - radius * stride + i) | LoadBytes(at + i * stride + radius) |
                       LoadBytes(at + radius * stride - i) | LoadBytes(at - i * stride - radius);
        }
        enclosed |= ~NonZeroBytes(outline);
    }
    return enclosed;
}

}  // namespace

// Which probe a pixel stops at does not depend on the marks, so that is found for eight at once. Only the
// marking goes one by one.
[[gnu::flatten]] void MarkEdgeCandidates(const SmoothingLevel& level, Channel channel) {
    if (level.IsLast()) return vx::MarkEdgeCandidates(level, channel);

    const TPlaneView<int> plane = level.input[channel];
    const TPlaneView<Edge> edges = level.edges[channel];
    const Rect inner = level.Bounds().Inflated(-kProbeReach, -kProbeReach);
    const EdgeMargins margins = MarginsOf(channel);
    const CThresholds thresholds(level, channel);
    std::array<std::ptrdiff_t, std::size(kEdgeProbes)> probeOffsets;
    for (std::size_t i = 0; i < probeOffsets.size(); ++i)
        probeOffsets[i] = kEdgeProbes[i].y * edges.Stride() + kEdgeProbes[i].x;

    edges.Fill(Edge::None);
    for (int y = 0; y < edges.Height(); ++y) {
        ForEachChunk(0, edges.Width(), [&](int x, int count) {
            const Lanes threshold = thresholds.At(x, y, count);
            const Lanes strongLimit = threshold - (threshold >> margins.strongShift);
            const Lanes limit = Min(strongLimit, threshold - (threshold >> margins.weakShift));
            const bool isInner = inner.Contains({x, y}) && x + kLanes <= inner.right;
            if (isInner && !IsAnyProbeUnlike(&plane.At(x, y), plane.Stride(), limit)) return;

            const Lanes found = FirstUnlikeProbe(plane, x, y, count, limit);
            const Lanes unmarked = Load(&edges.At(x, y), count) == 0;
            unsigned pending = Bits((found >= 0) & unmarked & (kLaneIndex < count));
            const unsigned strong = Bits(found >> 3 > strongLimit);
            for (; pending != 0; pending &= pending - 1) {
                const int lane = std::countr_zero(pending);
                Edge* pixel = &edges.At(x + lane, y);
                if (*pixel != Edge::None) continue;
                const Edge mark = strong >> lane & 1 ? Edge::StrongCandidate : Edge::WeakCandidate;
                MarkPair(channel, mark, *pixel, pixel[probeOffsets[found[lane] & 7]]);
            }
        });
    }
}

// Hardly any mark is enclosed, and 32 at a time are shown not to be. One that is goes to the plain code, and
// the search starts again after it, since a dropped patch may have been in the way of the next.
[[gnu::flatten]] void RemoveSmallPatches(const SmoothingLevel& level, Channel channel) {
    constexpr int kRun = sizeof(Lanes);
    const TPlaneView<Edge> edges = level.edges[channel];
    const int largest = LargestPatchRadius(level.index, channel);
    const Rect inner = level.Bounds().Inflated(-largest, -largest);
    if (largest < kSmallestPatchRadius || inner.Width() < kRun || inner.IsEmpty())
        return vx::RemoveSmallPatches(level, channel);

    const auto oneByOne = [&](const Rect& area) {
        ForEachEdge(edges, area, [&](int x, int y) { RemovePatchAround(edges, {x, y}, largest); });
    };
    oneByOne({0, 0, edges.Width(), inner.top});
    for (int y = inner.top; y < inner.bottom; ++y) {
        oneByOne({0, y, inner.left, y + 1});
        for (int next = inner.left; next < inner.right;) {
            const int x = std::min(next, inner.right - kRun);
            std::uint32_t found = NonZeroBytes(LoadBytes(&edges.At(x, y))) & ~0U << (next - x);
            if (found != 0) found &= FindEnclosed(&edges.At(x, y), edges.Stride(), largest);
            next = x + std::countr_zero(found);
            if (found != 0) RemovePatchAround(edges, {next++, y}, largest);
        }
        oneByOne({inner.right, y, edges.Width(), y + 1});
    }
    oneByOne({0, inner.bottom, edges.Width(), edges.Height()});
}

}  // namespace vx::avx2
VX_END_AVX2
