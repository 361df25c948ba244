/*
 * Smooths luma and chroma by averaging each pixel with like neighbours along the main directions,
 * or along its edge. Both stages read the level's input and write its result, so pixels already
 * done do not feed into later averages. On the last level SmoothLuma has to run before
 * SmoothChroma, which picks its threshold from the smoothed luma. The pass along edges also needs
 * the edge planes and the voted directions beforehand.
 */
#include "imaging/smoothing/DirectionalSmoothing.h"

#include <cstdlib>
#include <optional>

#include "imaging/smoothing/Directions.h"

namespace vx {
namespace {

// A run of directions: the main four, or a single one.
struct Fan {
    int first = 0;
    int end = kMainDirections;
};

// The map stores the direction plus one, with 0 for none. Call this for luma edges alone: a 0
// would become direction -1 and index before the start of the rays.
Fan AlongEdge(const SmoothingLevel& level, int x, int y) {
    const int direction = level.directionVoted.At(x, y) - 1;
    return {direction, direction + 1};
}

// A sample weighs what is left of `fullWeight` after its difference from the pixel. The first that keeps
// less than a quarter ends the search in every direction. Nothing when nothing has any weight.
std::optional<int> AverageLuma(const SmoothingLevel& level, Point at, Fan fan, int fullWeight) {
    const TPlaneView<int> luma = level.input[kLuma];
    const int center = luma.At(at.x, at.y);
    int sum = fullWeight * center;  // up to 41 x 222 x 43982, which leaves room for Average
    int total = fullWeight;
    const auto add = [&](Point sample) {
        // Samples outside the level or fully transparent are passed over, but do not end the
        // search.
        if (!level.Bounds().Contains(sample)) return true;
        const int coverage = CoverageAt(level.transparency, sample.x, sample.y);
        if (coverage == 0) return true;
        const int value = luma.At(sample.x, sample.y);
        const int likeness = fullWeight - (std::abs(value - center) >> 6);
        // With a full weight of 200, a difference of 3200 leaves 200 - 50 = 150. One of 9664
        // leaves 49, below the quarter of 50, and stops everything.
        if (likeness < fullWeight >> 2) return false;
        const int weight = likeness * coverage / kMaskFull;
        sum += weight * value;
        total += weight;
        return true;
    };

    bool searching = true;
    // Distance is the outer loop, so all directions advance together and an early stop leaves the
    // nearest samples, not one long arm.
    for (int index = 0; index < kRayLength && searching; ++index)
        for (int direction = fan.first; direction < fan.end && searching; ++direction)
            searching = add(at + kRays[direction][index]);
    // The total is 0 when fullWeight is 0, as in a bin with a threshold under 64. The caller then
    // leaves the result alone instead of dividing by zero.
    return total == 0 ? std::nullopt : std::optional(Average(sum, total));
}

// The plain mean of one chroma channel's samples, up to and including the first unlike one.
class CChromaMean {
public:
    // The pixel itself is the first sample, so the count is at least 1 and Get can always divide.
    CChromaMean(int center, int threshold, int minimum, bool wanted)
        : m_center(center), m_threshold(threshold), m_minimum(minimum), m_wanted(wanted), m_sum(center) {}

    bool IsOpen() const { return m_open; }
    bool HasSamples() const { return m_count > 1; }
    int Get() const { return Average(m_sum, m_count); }

    void Add(int value) {
        if (!m_open || !m_wanted) return;
        const int likeness = m_threshold - (std::abs(value - m_center) >> 6);
        // With threshold 40 and minimum 5, a difference of 2304 leaves 4: it closes the mean but
        // is still added. One of 2560 leaves 0 and is not. The floor of 1 makes such a sample
        // close the mean even where the minimum has been shifted down to 0.
        m_open = likeness >= std::max(m_minimum, 1);
        if (likeness < 1) return;
        m_sum += value;
        ++m_count;
    }

private:
    int m_center;
    int m_threshold;
    int m_minimum;
    bool m_wanted;
    bool m_open = true;
    int m_sum;
    int m_count = 1;
};

void SmoothChromaAt(const SmoothingLevel& level, SmoothingPass pass, int x, int y) {
    const LevelSettings& settings = level.Settings();
    const bool followsLuma = pass == SmoothingPass::AlongEdges && settings.levelClass == LevelClass::Voted &&
                             level.edges[kLuma].At(x, y) != Edge::None;
    const Fan fan = followsLuma ? AlongEdge(level, x, y) : Fan();
    // The last level has no coarser one to ask, so its own smoothed luma chooses the bin.
    const int luma = level.IsLast() ? level.result[kLuma].At(x, y) : level.Surround(kLuma, x, y);
    const int threshold = settings.chromaThreshold[level.Depth().Bin(luma)];

    const auto start = [&](Channel channel) {
        // Along a luma edge a sample must keep half the threshold, elsewhere an eighth. A channel
        // without an edge of its own is not wanted in the edge pass; its mean gathers nothing and
        // its result stays untouched.
        return CChromaMean(level.input[channel].At(x, y), threshold, threshold >> (followsLuma ? 1 : 3),
                           pass == SmoothingPass::Everywhere || level.edges[channel].At(x, y) != Edge::None);
    };
    CChromaMean red = start(kChromaR);
    CChromaMean blue = start(kChromaB);

    const Rect bounds = level.Bounds();
    // All backward steps come before the forward ones, up to eight samples in all, or two along an
    // edge. A mean that closes on one side stays closed for the other.
    for (const int side : {-1, 1}) {
        for (int direction = fan.first; direction < fan.end && (red.IsOpen() || blue.IsOpen()); ++direction) {
            const Point step = Step(direction, side);
            // Unlike luma, chroma clamps to the border, so a border pixel may count itself again.
            const int column = std::clamp(x + step.x, 0, bounds.right - 1);
            const int row = std::clamp(y + step.y, 0, bounds.bottom - 1);
            // Meeting a neighbour that is not opaque gives up the pixel: neither channel is
            // stored, whatever was gathered so far.
            if (!IsOpaqueAt(level.transparency, column, row)) return;
            red.Add(level.input[kChromaR].At(column, row));
            blue.Add(level.input[kChromaB].At(column, row));
        }
    }

    const int strength = level.IsLast() ? settings.chromaStrength : kFullStrength;
    const auto store = [&](Channel channel, const CChromaMean& mean) {
        if (mean.HasSamples())
            level.result[channel].At(x, y) =
                BlendByStrength(level.input[channel].At(x, y), mean.Get(), strength);
    };
    store(kChromaR, red);
    store(kChromaB, blue);
}

}  // namespace

void SmoothLuma(const SmoothingLevel& level, SmoothingPass pass, const Rect& area) {
    const LevelSettings& settings = level.Settings();
    // Every other level gets its strength applied when the coarser one is merged into it.
    const int strength = level.IsLast() ? settings.lumaStrength : kFullStrength;
    const bool alongEdges = pass == SmoothingPass::AlongEdges;

    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const int coverage = CoverageAt(level.transparency, x, y);
            if (coverage == 0 || (alongEdges && level.edges[kLuma].At(x, y) == Edge::None)) continue;

            // The shift puts the threshold on the same scale as the differences in AverageLuma:
            // 12800 becomes a full weight of 200.
            const int fullWeight =
                settings.lumaThreshold[level.Depth().Bin(level.Surround(kLuma, x, y))] >> 6;
            const Fan fan = alongEdges ? AlongEdge(level, x, y) : Fan();
            if (const std::optional<int> mean = AverageLuma(level, {x, y}, fan, fullWeight)) {
                const int own = level.input[kLuma].At(x, y);
                // Strength sets how far the pixel moves towards the mean, and coverage then scales
                // that move down for partly transparent pixels.
                level.result[kLuma].At(x, y) =
                    BlendByMask(own, BlendByStrength(own, *mean, strength), coverage);
            }
        }
    }
}

void SmoothChroma(const SmoothingLevel& level, SmoothingPass pass, const Rect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // An edge in either chroma channel is enough to visit the pixel; SmoothChromaAt then
            // decides for each channel. Partly transparent pixels are left out altogether, where
            // luma would still smooth them in proportion.
            const bool wanted = pass == SmoothingPass::Everywhere ||
                                level.edges[kChromaR].At(x, y) != Edge::None ||
                                level.edges[kChromaB].At(x, y) != Edge::None;
            if (wanted && IsOpaqueAt(level.transparency, x, y)) SmoothChromaAt(level, pass, x, y);
        }
    }
}

}  // namespace vx
