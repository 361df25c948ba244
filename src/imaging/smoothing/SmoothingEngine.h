#pragma once

#include "imaging/smoothing/SmoothingKernels.h"

namespace vx {

// Smooths one tile while sparing its edges.
//
// The tile becomes a pyramid of luma and chroma, each level half the size of the one before. From the
// coarsest level back to the finest, each marks its edges, is averaged along them, and takes on the result
// of the level above it, keeping as much of its own detail as its strength says. Blemishes vanish at the
// level where they are a few pixels wide; eyes and hair are edges at every level, and stay.
class CSmoothingEngine {
public:
    // `scratch` has the size of the tile.
    CSmoothingEngine(const SmoothingKernels& kernels, CPyramid& pyramid, TPlaneView<int> scratch)
        : m_kernels(kernels), m_pyramid(pyramid), m_scratch(scratch) {}

    // Rewrites the colours of the region's core. `mask`, unless absent, confines the smoothing, though not
    // sharpness and softness.
    void Run(const TileRegion& region, const LevelRecord& record, ConstMaskView mask);

private:
    void BuildPyramid(const TileRegion& region, const SmoothingLevel& base) const;
    void SmoothCoarseLevel(const SmoothingLevel& level) const;
    void ClassifyDetail(const SmoothingLevel& level) const;
    void SmoothAlongDirections(const SmoothingLevel& level) const;
    void SharpenAndSoften(const SmoothingLevel& base, const Rect& core) const;

    const SmoothingKernels& m_kernels;
    CPyramid& m_pyramid;
    TPlaneView<int> m_scratch;
};

}  // namespace vx
