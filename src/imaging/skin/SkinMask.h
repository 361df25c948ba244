#pragma once

#include <span>

#include "imaging/skin/SkinFilterEntry.h"
#include "imaging/smoothing/TileRegion.h"

namespace vx {

// Fills `area` of the region's skin mask with how far each pixel belongs to the mask that suits it best.
// The opacity is that of the first entry.
void BuildSkinMask(const TileRegion& region, std::span<const SkinFilterEntry> entries, const Rect& area);

// The sigma of a feathering of 0..100, in an image at `scale`. It grows ever more slowly.
float FeatheringSigma(int feathering, float scale);

// Shows the skin mask in the output rectangle: the picture fades to the matte's colour where it is not skin.
void CompositeMask(const TileRegion& region, MaskMatte matte);

}  // namespace vx
