#pragma once

#include "imaging/smoothing/ColorConversion.h"
#include "imaging/smoothing/DirectionalSmoothing.h"
#include "imaging/smoothing/Directions.h"
#include "imaging/smoothing/Edges.h"
#include "imaging/smoothing/Finishing.h"
#include "imaging/smoothing/GaussianBlur.h"
#include "imaging/smoothing/Merge.h"
#include "imaging/smoothing/Reduce.h"

namespace vx {

// The stages of the smoothing engine. Each starts out as the plain one, which defines the result; a twin
// that takes its place must give the same bytes.
struct SmoothingKernels {
    decltype(&ConvertToYCbCr) convertToYCbCr = ConvertToYCbCr;
    decltype(&ReduceToCoarser) reduceToCoarser = ReduceToCoarser;
    decltype(&MarkEdgeCandidates) markEdgeCandidates = MarkEdgeCandidates;
    decltype(&ConfirmEdges) confirmEdges = ConfirmEdges;
    decltype(&RemoveSmallPatches) removeSmallPatches = RemoveSmallPatches;
    decltype(&BuildDirectionMap) buildDirectionMap = BuildDirectionMap;
    decltype(&VoteOnDirections) voteOnDirections = VoteOnDirections;
    decltype(&SmoothLuma) smoothLuma = SmoothLuma;
    decltype(&SmoothChroma) smoothChroma = SmoothChroma;
    decltype(&UpsampleFromCoarser) upsampleFromCoarser = UpsampleFromCoarser;
    decltype(&BlendWithMask) blendWithMask = BlendWithMask;
    decltype(&Sharpen) sharpen = Sharpen;
    decltype(&BlurPlane<int>) blurPlane = BlurPlane<int>;
    decltype(&BlurPlane<std::uint8_t>) blurMask = BlurPlane<std::uint8_t>;
    decltype(&WriteOutput) writeOutput = WriteOutput;
};

}  // namespace vx
