/*
 * Chooses the stage routines by what the processor can run: the plain table goes back as it was
 * made, or, with AVX2, the entries listed here are replaced first.
 */
#include "imaging/skin/Kernels.h"

#include "imaging/skin/avx2/Stages.h"
#include "imaging/smoothing/avx2/Stages.h"

namespace vx {

Kernels ChooseKernels() {
    Kernels kernels;
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx2")) return kernels;

    kernels.buildSkinMask = avx2::BuildSkinMask;
    kernels.convertToYCbCr = avx2::ConvertToYCbCr;
    kernels.reduceToCoarser = avx2::ReduceToCoarser;
    kernels.markEdgeCandidates = avx2::MarkEdgeCandidates;
    kernels.removeSmallPatches = avx2::RemoveSmallPatches;
    kernels.voteOnDirections = avx2::VoteOnDirections;
    kernels.upsampleFromCoarser = avx2::UpsampleFromCoarser;
    kernels.blendWithMask = avx2::BlendWithMask;
    kernels.sharpen = avx2::Sharpen;
    kernels.blurPlane = avx2::BlurPlane;
    // Mask and picture planes share one AVX2 blur, though the table has an entry for each.
    kernels.blurMask = avx2::BlurPlane;
    kernels.writeOutput = avx2::WriteOutput;
    kernels.applyColorTone = avx2::ApplyColorTone;
    return kernels;
}

}  // namespace vx
