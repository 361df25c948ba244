#pragma once

#include "imaging/smoothing/Pyramid.h"

namespace vx {

// Takes back the smoothing of level 0 as far as the mask does not cover `area`.
void BlendWithMask(const SmoothingLevel& base, ConstMaskView mask, const Rect& area);

// An unsharp mask over `area` of level 0's result luma. It leaves out the outermost pixels of the tile and
// all next to one that is not opaque. `scratch` has the size of the tile.
void Sharpen(const SmoothingLevel& base, const Rect& area, TPlaneView<int> scratch);

// The share of the blurred picture that sharpening subtracts, in 4096ths: none at 0, all but one at 70.
constexpr int kSharpenUnit = 4096;
int SharpenGain(int sharpen);

}  // namespace vx
