#pragma once

#include "imaging/skin/ColorToneFilter.h"
#include "imaging/smoothing/TileRegion.h"

namespace vx {

// A pixel takes the tone as far as the least of these covers it. Each may be absent.
using ToneLimits = std::array<ConstMaskView, 3>;

// Sends the colours of the region's output rectangle through the curves.
void ApplyColorTone(const TileRegion& region, const CColorToneFilter& curves, const ToneLimits& limits);

}  // namespace vx
