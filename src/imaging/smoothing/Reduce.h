#pragma once

#include "imaging/smoothing/Pyramid.h"

namespace vx {

// Fills `area` of the coarser level's input and transparency. Each pixel is the mean of the 3 x 3 around
// every second pixel of `fine`, weighted by transparency, and is as transparent as the clearest of them.
void ReduceToCoarser(const SmoothingLevel& fine, const Rect& area);

}  // namespace vx
