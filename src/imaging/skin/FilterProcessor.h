#pragma once

#include <vector>

#include "imaging/skin/FilterMemory.h"
#include "imaging/skin/Kernels.h"
#include "imaging/skin/SkinFilterEntry.h"

namespace vx {

// All that is to be done to one tile, fixed before its worker starts.
struct TileJob {
    TileRegion region;
    std::vector<SkinFilterEntry> entries;  // the first decides; the others only add their colours to the mask
    float scale = 1;                       // of the tile's image
    bool maskToTransparency = false;       // the mask leaves with the tile, and holds nothing back
};

// The retouch of one tile: find the skin, smooth it, tone it. Touches only the job's planes and `memory`.
class CGenericFilterProcessor {
public:
    CGenericFilterProcessor(const TileJob& job, FilterMemory& memory, const Kernels& kernels);

    void Run();

private:
    void FindSkin();
    void Smooth();
    void Tone();

    bool TonesMaskOnly() const;
    void BlurMask(float sigma, BlurBlend blend, const Rect& area);

    const TileJob& m_job;
    const TileRegion& m_region;
    const SkinFilterEntry& m_entry;
    FilterMemory& m_memory;
    const Kernels& m_kernels;
};

}  // namespace vx
