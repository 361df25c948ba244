#pragma once

#include "imaging/skin/Kernels.h"

// Twins of the stages of the same names, for processors with AVX2. The plain ones say what they do, and why.
namespace vx::avx2 {

void BuildSkinMask(const TileRegion& region, std::span<const SkinFilterEntry> entries, const Rect& area);
void ApplyColorTone(const TileRegion& region, const CColorToneFilter& curves, const ToneLimits& limits);

}  // namespace vx::avx2
