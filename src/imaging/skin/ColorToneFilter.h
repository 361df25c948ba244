#pragma once

#include <span>
#include <vector>

#include "imaging/skin/Hsl.h"
#include "imaging/skin/SkinFilterEntry.h"

namespace vx {

// Tint, warmth, brightness and contrast as curves, tabulated for every hue and every lightness.
class CColorToneFilter {
public:
    explicit CColorToneFilter(const ToneSettings& settings);

    const ToneSettings& GetSettings() const { return m_settings; }

    Hsl Apply(const Hsl& color) const;

    std::span<const int> GetHueShiftTable() const { return m_hueShift; }
    std::span<const int> GetSaturationTable() const { return m_saturationChange; }
    std::span<const int> GetLightnessTable() const { return m_lightnessShift; }

private:
    ToneSettings m_settings;
    std::vector<int> m_hueShift;          // by hue
    std::vector<int> m_saturationChange;  // by hue, in 8192ths
    std::vector<int> m_lightnessShift;    // by lightness
};

}  // namespace vx
