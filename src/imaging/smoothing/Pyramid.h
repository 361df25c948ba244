#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "imaging/smoothing/LevelRecord.h"
#include "imaging/smoothing/TileRegion.h"
#include "imaging/tiles/Plane.h"

namespace vx {

enum Channel { kLuma, kChromaR, kChromaB };
constexpr Channel kChannels[] = {kLuma, kChromaR, kChromaB};

template <typename T>
using PerChannel = std::array<T, 3>;

using YccView = PerChannel<TPlaneView<int>>;

// The part of `outer` around `inner`, as four strips.
constexpr std::array<Rect, 4> Surrounding(const Rect& inner, const Rect& outer) {
    return {{{outer.left, outer.top, outer.right, inner.top},
             {outer.left, inner.top, inner.left, inner.bottom},
             {inner.right, inner.top, outer.right, inner.bottom},
             {outer.left, inner.bottom, outer.right, outer.bottom}}};
}

// Ordered from the most protected to the least. Candidates that were never put to the test survive in the
// two-pixel frame of a level.
enum class Edge : std::uint8_t { None, Strong, Weak, StrongCandidate, WeakCandidate };

// One level of a tile's pyramid. It borrows everything.
struct SmoothingLevel {
    int index = 0;  // 0 is the tile itself, and each further level half the size, rounded up
    Size size;
    const LevelRecord* record = nullptr;
    const SmoothingLevel* coarser = nullptr;  // none at the last level

    YccView input;
    YccView result;
    ConstMaskView transparency;  // at every level or at none
    MaskView ownTransparency;    // from level 1 on, the same plane for the stage that fills it

    PerChannel<TPlaneView<Edge>> edges;  // from level 1 on
    TPlaneView<std::uint8_t> direction;  // from level 2 on: 0 for none, else the direction plus 1
    TPlaneView<std::uint8_t> directionVoted;

    Rect Bounds() const { return Rect::At({}, size); }
    const DepthTraits& Depth() const { return record->depth; }
    const LevelSettings& Settings() const { return record->levels[index]; }

    bool IsLast() const { return coarser == nullptr; }
    bool HasEdges() const { return index >= 1; }
    bool HasDirections() const { return index >= 2; }

    // The level as it stands before the coarser one is merged into it.
    const YccView& Unmerged() const { return HasDirections() ? result : input; }

    // The input of the neighbourhood: that of the coarser level, or at the last level the pixel's own.
    int Surround(Channel channel, int x, int y) const {
        return IsLast() ? input[channel].At(x, y) : coarser->input[channel].At(x >> 1, y >> 1);
    }
};

// Owns the planes of a pyramid, to be used again for tile after tile.
class CPyramid {
public:
    static constexpr int kBandRows = 34;

    explicit CPyramid(Size capacity);

    bool Fits(Size tile) const;

    // Lays the levels out for a tile that fits. What the planes hold is left over from the tile before. The
    // levels refer to `record`, and last until the next call.
    void Arrange(const TileRegion& region, const LevelRecord& record);

    // Level 0 has no input planes, and result planes only when the record needs them whole: see CBand.
    const SmoothingLevel& GetBase() const { return m_levels[0]; }
    YccView GetBandInput(Size size);
    YccView GetBandResult(Size size);

private:
    struct CoarsePlanes {
        explicit CoarsePlanes(Size size);

        PerChannel<TPlane<int>> input;
        PerChannel<TPlane<int>> result;
        PerChannel<TPlane<Edge>> edges;
        TPlane<std::uint8_t> transparency;
        TPlane<std::uint8_t> direction;
        TPlane<std::uint8_t> directionVoted;
    };

    Size m_capacity;
    PerChannel<TPlane<int>> m_bandInput;
    PerChannel<TPlane<int>> m_bandResult;
    PerChannel<TPlane<int>> m_wholeResult;  // made when first needed
    std::vector<CoarsePlanes> m_coarse;     // from level 1 on
    std::array<SmoothingLevel, kMaxLevels> m_levels;
};

}  // namespace vx
