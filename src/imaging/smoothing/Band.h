#pragma once

#include "imaging/smoothing/Pyramid.h"

namespace vx {

// A few rows of level 0, which pass for a small tile of their own with the stages.
//
// Level 0 is three quarters of a pyramid, and quicker to convert again than to keep: a band stays in the
// processor's cache from the first stage to the last, where whole planes would not.
class CBand {
public:
    // `area` of the tile starts at even coordinates, so that the coarser level lines up, and is at most
    // CPyramid::kBandRows high. Every band of a pyramid uses the same input planes.
    CBand(CPyramid& pyramid, const TileRegion& tile, const Rect& area);
    CBand(const CBand& other) : m_region(other.m_region), m_base(other.m_base), m_coarser(other.m_coarser) {
        m_base.coarser = &m_coarser;
    }
    CBand& operator=(const CBand&) = delete;

    const TileRegion& Region() const { return m_region; }
    const SmoothingLevel& Base() const { return m_base; }

private:
    TileRegion m_region;
    SmoothingLevel m_base;
    SmoothingLevel m_coarser;  // from the band's corner to the end of the level
};

}  // namespace vx
