#pragma once

#include "imaging/smoothing/Pyramid.h"

namespace vx {

// Fills the input of the coarser level, and its transparency. Each pixel is the mean of the 3 x 3 around
// every second pixel of `fine`, weighted by transparency, and is as transparent as the clearest of them.
void ReduceToCoarser(const SmoothingLevel& fine);

// One pixel of that, at (x, y) of the coarser level.
void ReducePixel(const SmoothingLevel& fine, int x, int y);

}  // namespace vx
