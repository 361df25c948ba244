#include "imaging/smoothing/SmoothingEngine.h"

namespace vx {
namespace {

void CopyInputToResult(const SmoothingLevel& level, const Rect& area) {
    for (const Channel channel : kChannels)
        level.result[channel].Crop(area).CopyFrom(level.input[channel].Crop(area));
}

// The part of `outer` around `inner`, as four strips.
std::array<Rect, 4> Surrounding(const Rect& inner, const Rect& outer) {
    return {{{outer.left, outer.top, outer.right, inner.top},
             {outer.left, inner.top, inner.left, inner.bottom},
             {inner.right, inner.top, outer.right, inner.bottom},
             {outer.left, inner.bottom, outer.right, outer.bottom}}};
}

}  // namespace

void CSmoothingEngine::Run(const TileRegion& region, const LevelRecord& record, ConstMaskView mask) {
    const SmoothingLevel& base = m_pyramid.Arrange(region, record);
    BuildPyramid(region, base);
    SmoothCoarseLevel(*base.coarser);
    m_kernels.upsampleFromCoarser(base, region.coreRect);
    if (!mask.IsEmpty()) m_kernels.blendWithMask(base, mask, region.coreRect);
    SharpenAndSoften(base, region.coreRect);
    m_kernels.writeOutput(base, region);
}

void CSmoothingEngine::BuildPyramid(const TileRegion& region, const SmoothingLevel& base) const {
    m_kernels.convertToYCbCr(region, base);
    for (const SmoothingLevel* level = &base; !level->IsLast(); level = level->coarser)
        m_kernels.reduceToCoarser(*level);
}

// Finishes the level, and before it all that are coarser.
void CSmoothingEngine::SmoothCoarseLevel(const SmoothingLevel& level) const {
    if (!level.IsLast()) SmoothCoarseLevel(*level.coarser);
    ClassifyDetail(level);
    if (level.HasDirections()) SmoothAlongDirections(level);
    if (!level.IsLast()) m_kernels.upsampleFromCoarser(level, level.Bounds());
}

void CSmoothingEngine::ClassifyDetail(const SmoothingLevel& level) const {
    for (const Channel channel : kChannels) {
        m_kernels.markEdgeCandidates(level, channel);
        m_kernels.confirmEdges(level, channel);
        m_kernels.removeSmallPatches(level, channel);
    }
}

void CSmoothingEngine::SmoothAlongDirections(const SmoothingLevel& level) const {
    CopyInputToResult(level, level.Bounds());
    if (level.IsLast()) {
        m_kernels.smoothLuma(level, SmoothingPass::Everywhere);
        m_kernels.smoothChroma(level, SmoothingPass::Everywhere);
    }
    m_kernels.buildDirectionMap(level);
    if (level.Settings().levelClass == LevelClass::Voted) m_kernels.voteOnDirections(level);
    m_kernels.smoothLuma(level, SmoothingPass::AlongEdges);
    m_kernels.smoothChroma(level, SmoothingPass::AlongEdges);
}

void CSmoothingEngine::SharpenAndSoften(const SmoothingLevel& base, const Rect& core) const {
    const LevelRecord& record = *base.record;
    const bool sharpens = record.sharpen > 0;
    const bool softens = record.softness > 0;
    if (!sharpens && !softens) return;

    // Both look beyond the core, where nothing was smoothed: sharpening by one pixel, the blur all the way.
    const Rect read = softens ? base.Bounds() : Intersection(core.Inflated(1, 1), base.Bounds());
    for (const Rect& strip : Surrounding(core, read))
        if (!strip.IsEmpty()) CopyInputToResult(base, strip);

    if (sharpens) m_kernels.sharpen(base, softens ? read : core, m_scratch);
    if (!softens) return;
    for (const Channel channel : kChannels) {
        m_kernels.blurPlane(base.result[channel],
                            {.sigma = static_cast<float>(record.softness / 3.0),
                             .blend = BlurBlend::Soften,
                             .range = channel == kLuma ? record.depth.luma : record.depth.chroma,
                             .transparency = base.transparency,
                             .area = core,
                             .scratch = m_scratch});
    }
}

}  // namespace vx
