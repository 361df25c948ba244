#pragma once

#include <array>

#include "imaging/skin/Hsl.h"
#include "imaging/skin/SkinFilterEntry.h"

namespace vx {

// How far a colour belongs to one mask's range: a bell curve each over hue, saturation and lightness.
class CColorToneMask {
public:
    using Table = std::array<int, 256>;  // mask bytes, by the high byte of a component

    // At an `opacity` of 128 a colour outside the range gets 0; at 0, every colour gets 255.
    CColorToneMask(const MaskRange& range, int opacity);

    // 0..255. A colour belongs only as far as its least fitting component does.
    int Membership(const Hsl& color) const {
        return std::min(
            {m_hue[color.hue >> 8], m_saturation[color.saturation >> 8], m_lightness[color.lightness >> 8]});
    }

    const Table& GetHueTable() const { return m_hue; }
    const Table& GetSaturationTable() const { return m_saturation; }
    const Table& GetLightnessTable() const { return m_lightness; }

private:
    Table m_hue;
    Table m_saturation;
    Table m_lightness;
};

}  // namespace vx
