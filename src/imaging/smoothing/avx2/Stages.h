#pragma once

#include "imaging/smoothing/SmoothingKernels.h"

// Twins of the stages of the same names, for processors with AVX2. The plain ones say what they do, and why.
namespace vx::avx2 {

void ConvertToYCbCr(const TileRegion& region, const SmoothingLevel& base);
void ReduceToCoarser(const SmoothingLevel& fine, const Rect& area);
void MarkEdgeCandidates(const SmoothingLevel& level, Channel channel);
void RemoveSmallPatches(const SmoothingLevel& level, Channel channel);
void VoteOnDirections(const SmoothingLevel& level, const Rect& area);
void UpsampleFromCoarser(const SmoothingLevel& fine, const Rect& area);
void BlendWithMask(const SmoothingLevel& base, ConstMaskView mask, const Rect& area);
void Sharpen(const SmoothingLevel& base, const Rect& area, TPlaneView<int> scratch);
void BlurPlane(TPlaneView<int> plane, const GaussianBlur& blur, CScratch& scratch);
void BlurPlane(MaskView plane, const GaussianBlur& blur, CScratch& scratch);
void WriteOutput(const SmoothingLevel& base, const TileRegion& region);

}  // namespace vx::avx2
