#pragma once

#include "imaging/smoothing/Pyramid.h"

namespace vx {

// Fills `area` of the level's result from the finished coarser level. At full strength the coarse result
// takes the place of the fine one; at none the fine detail stays, riding on the change that the coarser level
// made. Edges resist the pull, and pixels that are not opaque are left as they were.
void UpsampleFromCoarser(const SmoothingLevel& fine, const Rect& area);

// The strength of that for luma, which is far less in the finest detail of deep shadows.
inline int LumaMergeStrength(const SmoothingLevel& fine, int bin) {
    const int strength = fine.Settings().lumaStrength;
    return bin == 0 && fine.index < 2 ? strength >> (6 - fine.index) : strength;
}

}  // namespace vx
