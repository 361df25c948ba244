#include "imaging/skin/ColorToneFilter.h"

#include "imaging/skin/Spline.h"

namespace vx {
namespace {

constexpr int kTableSize = kComponentMax + 1;

// Samples `curve` at every `step`th entry; those between two samples take their mean. The entries after the
// last sample stay 0.
std::vector<int> Tabulate(int step, auto curve) {
    std::vector<int> table(kTableSize);
    table[0] = curve(0);
    for (int x = step; x < kTableSize; x += step) {
        table[x] = curve(x);
        std::fill_n(&table[x - step + 1], step - 1, (table[x - step] + table[x]) >> 1);
    }
    return table;
}

// The height of a hue curve at the colours that skin has. It is 0 at cyan and blue.
struct HueKnots {
    int red, orange, yellow, green, magenta;
};

// Knots in close pairs keep the curve level at the primaries and secondaries.
CGenericSpline HueSpline(const HueKnots& knots) {
    const auto [r, o, y, g, m] = knots;
    std::vector<CGenericSpline::Knot> points;
    const auto add = [&](double offset, std::initializer_list<std::pair<double, int>> heights) {
        for (const auto& [degrees, height] : heights)
            points.push_back({(degrees + offset) * kTableSize / 360, static_cast<double>(height)});
    };
    // The whole curve sits 20 degrees further round the circle, and 30 from blue on.
    // clang-format off
    add(20, {{-60, m}, {-30, (r + m) >> 1}, {-0.1, r}, {0.1, r}, {30, o}, {59.9, y}, {60.1, y},
             {90, (y + g) >> 1}, {119.9, g}, {120.1, g}, {150, g >> 1}, {179.9, 0}, {180.1, 0}, {210, 0}});
    add(30, {{239.9, 0}, {240.1, 0}, {270, m >> 1}, {299.9, m}, {300.1, m}, {330, (r + m) >> 1},
             {359.9, r}, {360.1, r}, {390, (r + y) >> 1}, {419.9, y}});
    // clang-format on
    return CGenericSpline(std::move(points));
}

// In 64ths of a knot's unit, times `gainAbove` where the curve is above 0.
std::vector<int> BuildHueCurve(const HueKnots& knots, int gainAbove) {
    constexpr int kStep = 4;
    const CGenericSpline spline = HueSpline(knots);
    std::vector<int> table = Tabulate(kStep, [&](int hue) {
        const double height = spline.At(hue) * 64;
        return static_cast<int>(height > 0 ? height * gainAbove : height);
    });
    std::fill(table.end() - kStep + 1, table.end(), table[kTableSize - kStep]);
    return table;
}

std::vector<int> BuildTintCurve(int tint) {
    return BuildHueCurve({2 * tint / 3, tint, 2 * tint / 3, tint / 2, tint / 2}, 1);
}

std::vector<int> BuildWarmthCurve(int warmth) {
    const int full = 128 * warmth;
    return BuildHueCurve({full / 60, full / 60, full / 40, full / 80, full / 80}, 2);
}

// A shift never takes a lightness further than the nearer end of the scale.
double LimitedShift(const CGenericSpline& curve, int lightness) {
    const double room = std::min(lightness, kComponentMax - lightness);
    return std::clamp(curve.At(lightness), -room, room);
}

// Brightness is an arch over the middle. Contrast then lowers the dark quarter and raises the light one.
std::vector<int> BuildLightnessCurve(int brightness, int contrast) {
    constexpr int kDark = 16383;
    constexpr int kLight = 49151;
    const int wholeLift = brightness * kComponentMax / 288;
    const double lift = wholeLift;
    const CGenericSpline arch({{0, 0}, {32766, lift}, {32768, lift}, {kComponentMax, 0}}, lift / 32767,
                              -lift / 32768);

    const int spread = contrast * kComponentMax / 1280;
    const double dark = LimitedShift(arch, kDark) - spread;
    const double light = LimitedShift(arch, kLight) + spread;
    const CGenericSpline curve({{0, 0}, {kDark, dark}, {32767, lift}, {kLight, light}, {kComponentMax, 0}},
                               std::clamp(dark / 16383, -1.0, 1.0), std::clamp(-light / 16384, -1.0, 1.0));
    return Tabulate(2, [&](int lightness) { return static_cast<int>(LimitedShift(curve, lightness)); });
}

}  // namespace

CColorToneFilter::CColorToneFilter(const ToneSettings& settings)
    : m_settings(settings),
      m_hueShift(BuildTintCurve(settings.tint)),
      m_saturationChange(BuildWarmthCurve(settings.warmth)),
      m_lightnessShift(BuildLightnessCurve(settings.brightness, settings.contrast)) {}

Hsl CColorToneFilter::Apply(const Hsl& color) const {
    int hue = color.hue + m_hueShift[color.hue];
    if (hue > kComponentMax) hue -= kComponentMax;
    if (hue < 0) hue += kComponentMax;
    const int saturation = (color.saturation * (1024 + (m_saturationChange[color.hue] >> 3))) >> 10;
    const int lightness = color.lightness + m_lightnessShift[color.lightness];
    return {hue, std::clamp(saturation, 0, kComponentMax), std::clamp(lightness, 0, kComponentMax)};
}

}  // namespace vx
