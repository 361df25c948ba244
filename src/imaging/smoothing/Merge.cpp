#include "imaging/smoothing/Merge.h"

namespace vx {
namespace {

// The coarse plane at a position of the finer level: halfway between two samples where that is odd.
int Upsample(const TPlaneView<int>& coarse, int x, int y) {
    const int left = x >> 1;
    const int top = y >> 1;
    const int right = std::min((x + 1) >> 1, coarse.Width() - 1);
    const int bottom = std::min((y + 1) >> 1, coarse.Height() - 1);
    const auto across = [&](int row) { return (coarse.At(left, row) + coarse.At(right, row)) >> 1; };
    return (across(top) + across(bottom)) >> 1;
}

// The last level is the bluntest, so edges give way to it even less.
int DampLuma(int pull, Edge edge, bool fromLastLevel) {
    switch (edge) {
    case Edge::Strong: return fromLastLevel ? 0 : pull >> 3;
    case Edge::Weak: return fromLastLevel ? pull >> 2 : pull >> 1;
    case Edge::StrongCandidate: return fromLastLevel ? pull >> 1 : pull - (pull >> 2);
    default: return pull;
    }
}

int DampChroma(int pull, Edge edge) {
    switch (edge) {
    case Edge::Strong: return 0;
    case Edge::Weak: return pull >> 3;
    case Edge::StrongCandidate: return pull >> 2;
    case Edge::WeakCandidate: return pull >> 1;
    default: return pull;
    }
}

// How far the coarse result may draw a pixel from where it stands.
int DampedPull(const SmoothingLevel& fine, Channel channel, int pull, int x, int y) {
    if (!fine.HasEdges()) return pull;
    const SmoothingLevel& coarse = *fine.coarser;
    const Edge lumaEdge = fine.edges[kLuma].At(x, y);
    if (channel == kLuma) return DampLuma(pull, lumaEdge, coarse.IsLast());

    Edge edge = fine.edges[channel].At(x, y);
    if (coarse.IsLast() && lumaEdge != Edge::None) {
        edge = std::min(edge, lumaEdge);
        // A pyramid cut this short, as for a small preview, would bleed colour across luma edges.
        if (coarse.index == 4 && lumaEdge == Edge::Strong) pull >>= 1;
        if (coarse.index == 4 && lumaEdge == Edge::Weak) pull -= pull >> 2;
    }
    const int limit = coarse.Settings().chromaThreshold[fine.Depth().Bin(fine.Unmerged()[kLuma].At(x, y))];
    return std::clamp(DampChroma(pull, edge), -limit, limit);
}

int Merged(const SmoothingLevel& fine, Channel channel, int x, int y) {
    const SmoothingLevel& coarse = *fine.coarser;
    const int coarseInput = Upsample(coarse.input[channel], x, y);
    const int coarseResult = Upsample(coarse.result[channel], x, y);
    const int own = fine.Unmerged()[channel].At(x, y);

    const int smooth = own + DampedPull(fine, channel, coarseResult - own, x, y);
    const int detailed = fine.input[channel].At(x, y) + coarseResult - coarseInput;
    if (channel != kLuma)
        return BlendByStrength(smooth, detailed, kFullStrength - fine.Settings().chromaStrength);
    const int strength = LumaMergeStrength(fine, fine.Depth().Bin(coarseResult));
    return std::max(0, BlendByStrength(smooth, detailed, kFullStrength - strength));
}

}  // namespace

void UpsampleFromCoarser(const SmoothingLevel& fine, const Rect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const bool opaque =
                IsOpaqueAt(fine.transparency, x, y) && IsOpaqueAt(fine.coarser->transparency, x >> 1, y >> 1);
            // Luma goes last: chroma wants it unmerged, and the result may lie in the same plane.
            for (const Channel channel : {kChromaR, kChromaB, kLuma}) {
                fine.result[channel].At(x, y) =
                    opaque ? Merged(fine, channel, x, y) : fine.Unmerged()[channel].At(x, y);
            }
        }
    }
}

}  // namespace vx
