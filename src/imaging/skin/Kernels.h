#pragma once

#include "imaging/skin/ColorTone.h"
#include "imaging/skin/SkinMask.h"
#include "imaging/smoothing/SmoothingKernels.h"

namespace vx {

// Every stage of the filter. As it is made, the table holds the plain ones.
struct Kernels : SmoothingKernels {
    decltype(&BuildSkinMask) buildSkinMask = BuildSkinMask;
    decltype(&ApplyColorTone) applyColorTone = ApplyColorTone;
};

// The fastest that this processor runs.
Kernels ChooseKernels();

}  // namespace vx
