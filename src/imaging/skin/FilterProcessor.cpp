#include "imaging/skin/FilterProcessor.h"

#include "imaging/skin/DetailBands.h"
#include "imaging/smoothing/SmoothingEngine.h"

namespace vx {
namespace {

// A change of tone shows where it ends, so its mask is softened by this sigma at full size.
constexpr float kToneMaskSigma = 20;

}  // namespace

CGenericFilterProcessor::CGenericFilterProcessor(const TileJob& job, FilterMemory& memory,
                                                 const Kernels& kernels)
    : m_job(job), m_region(job.region), m_entry(job.entries.front()), m_memory(memory), m_kernels(kernels) {
    assert(m_entry.maskOn == !m_region.skinMask.IsEmpty());
}

void CGenericFilterProcessor::Run() {
    if (m_entry.maskOn) FindSkin();
    if (m_entry.IsMatteShown()) {
        if (m_entry.maskOn) CompositeMask(m_region, m_entry.matte);
        return;
    }
    Smooth();
    if (m_entry.enhancementsOn) Tone();
}

// Outside the output rectangle, the mask is needed only while a blur is still to come.
void CGenericFilterProcessor::FindSkin() {
    const float feathering = FeatheringSigma(m_job.entries.back().maskFeathering, m_job.scale);
    const Rect wanted = TonesMaskOnly() ? m_region.Bounds() : m_region.outputRect;
    m_kernels.buildSkinMask(m_region, m_job.entries, feathering > 0 ? m_region.Bounds() : wanted);
    if (feathering > 0) BlurMask(feathering, BlurBlend::Feather, wanted);
}

void CGenericFilterProcessor::Smooth() {
    const LevelRecord record = BuildLevelRecord(m_entry, m_region.Depth(), m_job.scale);
    TileRegion region = m_region;
    if (m_job.maskToTransparency) region.skinMask = {};
    CSmoothingEngine(region, record, m_kernels, m_memory.GetPyramid(), m_memory.GetScratch()).Run();
}

void CGenericFilterProcessor::Tone() {
    // Neutral curves leave only the round trip through HSL, which changes no 8-bit colour.
    if (m_entry.tone.IsNeutral() && std::holds_alternative<TColorPlanes<std::uint8_t>>(m_region.color))
        return;
    if (TonesMaskOnly()) BlurMask(m_job.scale * kToneMaskSigma, BlurBlend::Replace, m_region.outputRect);

    ToneLimits limits;
    if (!m_job.maskToTransparency)
        limits = {m_region.selection, m_region.transparency,
                  TonesMaskOnly() ? m_region.skinMask : MaskView()};
    m_kernels.applyColorTone(m_region, m_memory.GetToneCurves(m_entry.tone), limits);
}

bool CGenericFilterProcessor::TonesMaskOnly() const {
    return m_entry.enhanceOnMaskOnly && m_entry.maskOn && !m_entry.tone.IsNeutral();
}

void CGenericFilterProcessor::BlurMask(float sigma, BlurBlend blend, const Rect& area) {
    const GaussianBlur blur = {.sigma = sigma, .blend = blend, .range = {0, kMaskFull}, .area = area};
    m_kernels.blurMask(m_region.skinMask, blur, m_memory.GetScratch());
}

}  // namespace vx
