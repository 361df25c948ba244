/*
 * Merges the result of a coarser level into the next finer one, eight pixels at a time. For each
 * chunk, CUpsampler brings the coarser planes onto the finer grid, so the coarser result must be
 * finished first. A pixel is pulled from its own value towards the coarser one, less so at edges,
 * and then regains some detail of the input. Pixels that are not opaque keep their own value.
 */
#include "imaging/smoothing/avx2/Lanes.h"
#include "imaging/smoothing/avx2/Stages.h"

VX_BEGIN_AVX2
namespace vx::avx2 {
namespace {

// Upsamples the planes of the coarser level, for eight pixels from (x, y) of the finer one.
class CUpsampler {
public:
    // Even columns lie on a coarser sample, odd ones midway between two. For x = 5, m_left begins
    // 0, 1, 1 and m_right 1, 1, 2, counted from column 2: pixel 5 averages samples 2 and 3, pixel
    // 6 takes sample 3 twice. m_right stops at the last column.
    CUpsampler(Size coarse, int x, int y, int count)
        : m_column(x >> 1),
          m_top(y >> 1),
          m_isBetweenRows(y & 1 && m_top + 1 < coarse.height),
          m_needed(m_column + kLaneIndex <= std::min((x + count) >> 1, coarse.width - 1)),
          m_left(((x & 1) + kLaneIndex) >> 1),
          m_right(Min(((x & 1) + 1 + kLaneIndex) >> 1, All(coarse.width - 1 - m_column))) {}

    Lanes operator()(TPlaneView<const int> plane) const {
        const Lanes upper = Across(&plane.At(m_column, m_top));
        return m_isBetweenRows ? (upper + Across(&plane.At(m_column, m_top + 1))) >> 1 : upper;
    }

private:
    Lanes Across(const int* from) const {
        const Lanes samples = LoadWhere(m_needed, from);
        return (Pick(samples, m_left) + Pick(samples, m_right)) >> 1;
    }

    // Initialised in this order: the later members are computed from m_column and m_top.
    int m_column;
    int m_top;
    bool m_isBetweenRows;
    Lanes m_needed;
    Lanes m_left;
    Lanes m_right;
};

Lanes Is(Lanes edges, Edge edge) {
    return edges == static_cast<int>(edge);
}

Lanes DampLuma(Lanes pull, Lanes edges) {
    return Is(edges, Edge::Strong)            ? pull >> 3
           : Is(edges, Edge::Weak)            ? pull >> 1
           : Is(edges, Edge::StrongCandidate) ? pull - (pull >> 2)
                                              : pull;
}

Lanes DampChroma(Lanes pull, Lanes edges) {
    constexpr Lanes kShiftByEdge = {0, 0, 3, 2, 1};
    return ~Is(edges, Edge::Strong) & pull >> Pick(kShiftByEdge, edges);
}

// With kHasEdges all three edge planes are loaded, so they must exist; without it the pull is
// neither damped nor limited.
template <bool kHasEdges>
[[gnu::flatten]] void Merge(const SmoothingLevel fine, const SmoothingLevel coarse, const Rect area) {
    const int binShift = fine.Depth().binShift;
    const CBinLookup chromaLimit(coarse.Settings().chromaThreshold);
    const Lanes shadowDetail = All(kFullStrength - LumaMergeStrength(fine, 0));
    const Lanes lumaDetail = All(kFullStrength - fine.Settings().lumaStrength);
    const Lanes chromaDetail = All(kFullStrength - fine.Settings().chromaStrength);

    for (int y = area.top; y < area.bottom; ++y) {
        const auto input = RowsOf(fine.input, y);
        const auto unmerged = RowsOf(fine.Unmerged(), y);
        const auto result = RowsOf(fine.result, y);
        const auto edges = RowsOf(fine.edges, y);
        const std::uint8_t* transparency = RowOf(fine.transparency, y);
        const std::uint8_t* coarseTransparency = RowOf(coarse.transparency, y >> 1);

        ForEachChunk(area.left, area.right, [&](int x, int count) {
            const CUpsampler upsample(coarse.size, x, y, count);
            const Lanes limit = chromaLimit[Bin(Load(unmerged[kLuma] + x, count), binShift)];
            // Both masks must hold all the bits of kMaskFull, so a pixel under a partly
            // transparent coarser one is not merged either.
            Lanes opaque = All(-1);
            if (transparency)
                opaque =
                    (Load(transparency + x, count) & LoadCoarse(coarseTransparency, x, count)) == kMaskFull;

            for (const Channel channel : kChannels) {
                const Lanes coarseResult = upsample(coarse.result[channel]);
                const Lanes own = Load(unmerged[channel] + x, count);
                const Lanes detailed =
                    Load(input[channel] + x, count) + coarseResult - upsample(coarse.input[channel]);

                Lanes pull = coarseResult - own;
                if (kHasEdges) {
                    const Lanes edge = Load(edges[channel] + x, count);
                    pull = channel == kLuma ? DampLuma(pull, edge)
                                            : Min(Max(DampChroma(pull, edge), -limit), limit);
                }
                const Lanes detail = channel != kLuma                ? chromaDetail
                                     : coarseResult >> binShift <= 0 ? shadowDetail
                                                                     : lumaDetail;
                // detailed is the input plus the coarser level's change: input 100, coarser input
                // 96 and coarser result 90 give 94. With own + pull at 90 and a detail of 32,
                // merged is 90 + (4 * 32 >> 7) = 91.
                Lanes merged = BlendByStrength(own + pull, detailed, detail);
                // Detail can take luma below 0; chroma may stay negative.
                if (channel == kLuma) merged = Max(merged, All(0));
                Store(result[channel] + x, opaque ? merged : own, count);
            }
        });
    }
}

}  // namespace

void UpsampleFromCoarser(const SmoothingLevel& fine, const Rect& area) {
    if (fine.coarser->IsLast())  // few pixels, and rules of their own
        vx::UpsampleFromCoarser(fine, area);
    else if (fine.HasEdges())
        Merge<true>(fine, *fine.coarser, area);
    else
        Merge<false>(fine, *fine.coarser, area);
}

}  // namespace vx::avx2
VX_END_AVX2
