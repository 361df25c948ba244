#pragma once

#include "imaging/smoothing/Pyramid.h"

// Averaging a level's input into its result, along lines that end at the first unlike pixel.

namespace vx {

enum class SmoothingPass {
    Everywhere,  // every pixel, in the four main directions: the last level, which has no coarser to lean on
    AlongEdges,  // edge pixels only; luma edges in their own direction
};

void SmoothLuma(const SmoothingLevel& level, SmoothingPass pass, const Rect& area);
void SmoothChroma(const SmoothingLevel& level, SmoothingPass pass, const Rect& area);

}  // namespace vx
