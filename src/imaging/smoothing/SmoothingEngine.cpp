/*
 * Drives one tile through the stages, which are called through the kernel table. Run converts the
 * tile band by band to fill the coarser levels, smooths those from the coarsest on, and then loads
 * each band again to merge the coarse result into it and write it out. If the record needs the
 * whole result, FinishAsAWhole smooths all bands first, then sharpens and softens, and only then
 * writes. The order is fixed, since each step reads what earlier ones left in the pyramid.
 */
#include "imaging/smoothing/SmoothingEngine.h"

namespace vx {
namespace {

// Leaves a band room for the two rows above it that reducing needs.
constexpr int kBandStep = CPyramid::kBandRows - 2;

// Calls `visit(rows)` for bands that cover `area`, from the top.
void ForEachBand(const Rect& area, auto visit) {
    // An odd start is rounded down to the first of the two rows that share a coarse one, so a top
    // of 5 starts at 4.
    for (int top = area.top & ~1; top < area.bottom; top += kBandStep)
        visit(Rect{area.left & ~1, top, area.right, std::min(top + kBandStep, area.bottom)});
}

// The pixels of the coarser level that merging into `area` reads.
Rect Above(const Rect& area, const SmoothingLevel& coarser) {
    // Columns 4 to 9 read coarse columns 2 to 5, which is half of each end and one more on the far
    // side.
    return Intersection({area.left / 2, area.top / 2, area.right / 2 + 1, area.bottom / 2 + 1},
                        coarser.Bounds());
}

void CopyInputToResult(const SmoothingLevel& level, const Rect& area) {
    if (area.IsEmpty()) return;
    for (const Channel channel : kChannels)
        level.result[channel].Crop(area).CopyFrom(level.input[channel].Crop(area));
}

}  // namespace

void CSmoothingEngine::Run() {
    m_pyramid.Arrange(m_region, m_record);
    BuildPyramid();
    const SmoothingLevel& first = *m_pyramid.GetBase().coarser;
    SmoothCoarseLevel(first, Above(m_region.outputRect, first));

    if (m_record.NeedsWholeResult()) return FinishAsAWhole();
    // The output replaces the colours that were loaded. As the bands do not overlap, none loads
    // rows that another has written.
    ForEachBand(m_region.outputRect, [&](const Rect& rows) {
        const CBand band = LoadBand(rows);
        SmoothBand(band);
        m_kernels.writeOutput(band.Base(), band.Region());
    });
}

CBand CSmoothingEngine::LoadBand(const Rect& rows) const {
    CBand band(m_pyramid, m_region, rows);
    m_kernels.convertToYCbCr(band.Region(), band.Base());
    return band;
}

void CSmoothingEngine::BuildPyramid() const {
    ForEachBand(m_region.Bounds(), [&](Rect rows) {
        // The first coarse row of a band would lack the fine row above it. With two more rows on
        // top, that coarse row is one the band before has filled, so it can be skipped. Two rows,
        // not one, keep fine and coarse rows paired.
        const int above = std::min(rows.top, 2);
        rows.top -= above;
        const CBand band = LoadBand(rows);
        m_kernels.reduceToCoarser(band.Base(),
                                  {0, above / 2, (rows.Width() + 1) / 2, (rows.Height() + 1) / 2});
    });
    // The first coarser level is complete only after the last band, so the others wait until then.
    for (const SmoothingLevel* level = m_pyramid.GetBase().coarser; !level->IsLast(); level = level->coarser)
        m_kernels.reduceToCoarser(*level, level->coarser->Bounds());
}

// Finishes `wanted` of the level, and before it the levels that are coarser.
void CSmoothingEngine::SmoothCoarseLevel(const SmoothingLevel& level, const Rect& wanted) const {
    // The coarser level goes first, because the merge at the end reads its finished result.
    if (!level.IsLast()) SmoothCoarseLevel(*level.coarser, Above(wanted, *level.coarser));
    ClassifyDetail(level);
    if (level.HasDirections()) SmoothAlongDirections(level, wanted);
    if (!level.IsLast()) m_kernels.upsampleFromCoarser(level, wanted);
}

// Over the whole level: one mark leads to another, without limit.
void CSmoothingEngine::ClassifyDetail(const SmoothingLevel& level) const {
    for (const Channel channel : kChannels) {
        m_kernels.markEdgeCandidates(level, channel);
        m_kernels.confirmEdges(level, channel);
        m_kernels.removeSmallPatches(level, channel);
    }
}

void CSmoothingEngine::SmoothAlongDirections(const SmoothingLevel& level, const Rect& wanted) const {
    // Every pixel gets a result here, so one that the passes below leave alone keeps its input.
    CopyInputToResult(level, level.Bounds());
    if (level.IsLast()) {
        m_kernels.smoothLuma(level, SmoothingPass::Everywhere, level.Bounds());
        m_kernels.smoothChroma(level, SmoothingPass::Everywhere, level.Bounds());
    }
    m_kernels.buildDirectionMap(level);
    if (level.Settings().levelClass == LevelClass::Voted) m_kernels.voteOnDirections(level, wanted);
    m_kernels.smoothLuma(level, SmoothingPass::AlongEdges, wanted);
    m_kernels.smoothChroma(level, SmoothingPass::AlongEdges, wanted);
}

// Only the core is smoothed. Around it, the result is the input.
void CSmoothingEngine::SmoothBand(const CBand& band) const {
    const SmoothingLevel& base = band.Base();
    const Rect core = band.Region().coreRect;
    if (core.IsEmpty()) return CopyInputToResult(base, base.Bounds());

    for (const Rect& strip : Surrounding(core, base.Bounds())) CopyInputToResult(base, strip);
    m_kernels.upsampleFromCoarser(base, core);
    // The mask mixes input and result in place, so this has to follow the merge.
    if (!band.Region().skinMask.IsEmpty()) m_kernels.blendWithMask(base, band.Region().skinMask, core);
}

void CSmoothingEngine::FinishAsAWhole() const {
    const SmoothingLevel& base = m_pyramid.GetBase();
    const bool softens = m_record.softness > 0;

    // The blur reads the whole tile, and sharpening one pixel more than it writes.
    const Rect sharpened = softens ? base.Bounds() : m_region.outputRect;
    // Sharpening needs a neighbour on each side: to sharpen rows 10 to 19, rows 9 to 20 must be
    // smoothed.
    ForEachBand(Intersection(sharpened.Inflated(1, 1), base.Bounds()),
                [&](const Rect& rows) { SmoothBand(LoadBand(rows)); });

    // Sharpening is done with the scratch plane before the blur asks for it again.
    if (m_record.sharpen > 0) m_kernels.sharpen(base, sharpened, m_scratch.GetPlane(base.size));
    if (softens) Soften(base);
    // Writing mixes the result with the unsmoothed input, so each band's input is loaded once
    // more.
    ForEachBand(m_region.outputRect, [&](const Rect& rows) {
        const CBand band = LoadBand(rows);
        m_kernels.writeOutput(band.Base(), band.Region());
    });
}

void CSmoothingEngine::Soften(const SmoothingLevel& base) const {
    for (const Channel channel : kChannels) {
        // A softness of 6 gives a sigma of 2.
        const GaussianBlur blur = {.sigma = static_cast<float>(m_record.softness / 3.0),
                                   .blend = BlurBlend::Soften,
                                   .range = channel == kLuma ? m_record.depth.luma : m_record.depth.chroma,
                                   .transparency = base.transparency,
                                   .area = m_region.outputRect};
        m_kernels.blurPlane(base.result[channel], blur, m_scratch);
    }
}

}  // namespace vx
