#pragma once

#include "imaging/skin/SkinFilterEntry.h"
#include "imaging/smoothing/LevelRecord.h"

namespace vx {

// The smoothing engine's settings for an entry: the base thresholds of each detail band, raised or lowered as
// the entry says, for planes of this depth and an image at this scale.
LevelRecord BuildLevelRecord(const SkinFilterEntry& entry, const DepthTraits& depth, float scale);

}  // namespace vx
