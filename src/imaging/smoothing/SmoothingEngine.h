#pragma once

#include "imaging/smoothing/Band.h"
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
    // The region's skin mask, unless absent, confines the smoothing, though not sharpness and softness.
    CSmoothingEngine(const TileRegion& region, const LevelRecord& record, const SmoothingKernels& kernels,
                     CPyramid& pyramid, CScratch& scratch)
        : m_region(region), m_record(record), m_kernels(kernels), m_pyramid(pyramid), m_scratch(scratch) {}

    // Rewrites the colours of the output rectangle.
    void Run();

private:
    CBand LoadBand(const Rect& rows) const;
    void BuildPyramid() const;
    void SmoothCoarseLevel(const SmoothingLevel& level, const Rect& wanted) const;
    void ClassifyDetail(const SmoothingLevel& level) const;
    void SmoothAlongDirections(const SmoothingLevel& level, const Rect& wanted) const;
    void SmoothBand(const CBand& band) const;
    void FinishAsAWhole() const;
    void Soften(const SmoothingLevel& base) const;

    const TileRegion& m_region;
    const LevelRecord& m_record;
    const SmoothingKernels& m_kernels;
    CPyramid& m_pyramid;
    CScratch& m_scratch;
};

}  // namespace vx
