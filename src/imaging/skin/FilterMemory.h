#pragma once

#include <optional>

#include "imaging/skin/ColorToneFilter.h"
#include "imaging/smoothing/Pyramid.h"
#include "imaging/smoothing/Scratch.h"

namespace vx {

// The work buffers of one job, about 12 bytes a pixel and up to 30 with sharpness or softness. They serve
// tile after tile, one at a time.
class FilterMemory {
public:
    explicit FilterMemory(Size capacity) : m_pyramid(capacity), m_skinMask(capacity) {}

    // In width and in height; the area says nothing.
    bool Fits(Size tile) const { return m_pyramid.Fits(tile); }

    CPyramid& GetPyramid() { return m_pyramid; }
    CScratch& GetScratch() { return m_scratch; }
    MaskView GetSkinMask(const Rect& bounds) { return m_skinMask.View().Crop(bounds); }

    // Tabulated anew only when the settings differ from the last tile's.
    const CColorToneFilter& GetToneCurves(const ToneSettings& settings) {
        if (!m_toneCurves || m_toneCurves->GetSettings() != settings) m_toneCurves.emplace(settings);
        return *m_toneCurves;
    }

private:
    CPyramid m_pyramid;
    CScratch m_scratch;
    TPlane<std::uint8_t> m_skinMask;
    std::optional<CColorToneFilter> m_toneCurves;
};

}  // namespace vx
