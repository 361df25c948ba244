#include "imaging/skin/ColorToneMask.h"

#include "imaging/skin/Spline.h"

namespace vx {
namespace {

constexpr double kPeak = kComponentMax;
constexpr double kTurn = 65536;
constexpr double kFarAway = 3 * kTurn - 1;  // where the curves are tied down, well outside the tables

// From a fiftieth of the latitude to a fifth. In single precision.
int HueHalfWidth(const MaskRange& range) {
    const float latitude = static_cast<float>(range.latitude);
    const float fuzziness = static_cast<float>(range.fuzziness);
    return static_cast<int>(latitude / 50 * (128 - fuzziness) / 128 + latitude / 5 * fuzziness / 128);
}

// The bell comes three times, a turn apart, so that it wraps round at red.
CGenericSpline HueBell(double center, double halfWidth) {
    std::vector<CGenericSpline::Knot> knots = {{-kFarAway, 0}};
    for (const double peak : {center - kTurn, center, center + kTurn}) {
        knots.insert(knots.end(), {{peak - halfWidth, 0}, {peak, kPeak}, {peak + halfWidth, 0}});
        if (peak <= center) knots.push_back({peak + kTurn / 2, 0});
    }
    knots.insert(knots.end(), {{kFarAway, 0}, {kFarAway + 1, 0}});
    return CGenericSpline(std::move(knots));
}

// Two knots side by side flatten each foot.
CGenericSpline Bell(double center, double halfWidth) {
    const double from = center - halfWidth;
    const double to = center + halfWidth;
    return CGenericSpline(
        {{-kFarAway, 0}, {from - 1, 0}, {from, 0}, {center, kPeak}, {to, 0}, {to + 1, 0}, {kFarAway, 0}});
}

// `height` is 0..65535, or a little more where a curve overshoots.
int ToMaskByte(int height, int opacity) {
    return std::min(((height - 65536) * opacity + 65536 * 128) >> 15, 255);
}

CColorToneMask::Table Tabulate(const CGenericSpline& bell, int opacity) {
    CColorToneMask::Table table;
    for (int i = 0; i < 256; ++i)
        table[i] = ToMaskByte(std::max(static_cast<int>(bell.At(i * 256)), 0), opacity);
    return table;
}

}  // namespace

CColorToneMask::CColorToneMask(const MaskRange& range, int opacity) {
    if (range.latitude <= 0) {
        for (Table* table : {&m_hue, &m_saturation, &m_lightness}) table->fill(ToMaskByte(0, opacity));
        return;
    }
    m_hue = Tabulate(HueBell(range.hue, HueHalfWidth(range)), opacity);
    m_saturation = Tabulate(Bell(range.saturation, 2 * range.latitude), opacity);
    m_lightness = Tabulate(Bell(range.luminance, range.latitude), opacity);
}

}  // namespace vx
