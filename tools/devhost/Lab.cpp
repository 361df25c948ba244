/*
 * Converts single colours between sRGB and Lab by way of linear light and XYZ, working in doubles
 * between the integer samples at either end. Both directions share the white point and the
 * Encoding rules, and each curve stands beside its inverse, so a change to one has to be mirrored
 * in the other. ToggleLab runs the fitting direction over a whole document in place and then
 * switches its model.
 */
#include "devhost/Lab.h"

#include <cmath>

#include "platform/Rounding.h"

namespace devhost {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

constexpr Vector kWhite = {0.96422, 1.0, 0.82521};
// Each row adds up to the matching entry of kWhite (0.4360747 + 0.3850649 + 0.1430804 = 0.96422),
// so RGB white ends with a and b at zero.
constexpr Matrix kRgbToXyz = {{{0.4360747, 0.3850649, 0.1430804},
                               {0.2225045, 0.7168786, 0.0606169},
                               {0.0139322, 0.0971045, 0.7141733}}};
constexpr Matrix kXyzToRgb = {{{3.1338561, -1.6168667, -0.4906146},
                               {-0.9787684, 1.9161415, 0.0334540},
                               {0.0719453, -0.2289914, 1.4052427}}};
constexpr double kKnee = 6.0 / 29;  // where Lab's cube root turns into a straight line

struct Encoding {
    int max;         // of R, G, B and L
    int chromaUnit;  // samples for one unit of a or b

    explicit Encoding(int depth)
        : max(depth == 8 ? 255 : abi::kMaxSample16), chromaUnit(depth == 8 ? 1 : 128) {}

    int FromFraction(double fraction) const { return vx::RoundToInt(std::clamp(fraction, 0.0, 1.0) * max); }
    double ToFraction(int sample) const { return static_cast<double>(sample) / max; }
    // Shifts the signed value up by 128 before scaling: a neutral 0 becomes 128 at 8 bits and 128
    // * 128 = 16384 at 16.
    int FromChroma(double chroma) const {
        return vx::RoundToInt(std::clamp(chroma + 128, 0.0, 255.0) * chromaUnit);
    }
    double ToChroma(int sample) const { return static_cast<double>(sample) / chromaUnit - 128; }
};

Vector Multiply(const Matrix& m, const Vector& v) {
    Vector product{};
    for (int i = 0; i < 3; ++i) product[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return product;
}

double ToLinear(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Light of a colour outside sRGB can be negative; it takes the straight branch, so pow gets no
// negative base.
double ToGamma(double light) {
    return light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
}

// The branches meet at the knee: a ratio of about 0.008856 gives about 0.2069 either way.
double Compress(double ratio) {
    return ratio > kKnee * kKnee * kKnee ? std::cbrt(ratio) : ratio / (3 * kKnee * kKnee) + 4.0 / 29;
}

double Expand(double value) {
    return value > kKnee ? value * value * value : 3 * kKnee * kKnee * (value - 4.0 / 29);
}

}  // namespace

Samples RgbToLab(Samples rgb, int depth) {
    const Encoding encoding(depth);
    Vector light{};
    for (int i = 0; i < 3; ++i) light[i] = ToLinear(encoding.ToFraction(rgb[i]));
    Vector f = Multiply(kRgbToXyz, light);
    for (int i = 0; i < 3; ++i) f[i] = Compress(f[i] / kWhite[i]);
    return {encoding.FromFraction(1.16 * f[1] - 0.16), encoding.FromChroma(500 * (f[0] - f[1])),
            encoding.FromChroma(200 * (f[1] - f[2]))};
}

Samples LabToRgb(Samples lab, int depth) {
    const Encoding encoding(depth);
    // Undoes 1.16 * f - 0.16. L = 0 gives 4/29, which Expand turns into 0.
    const double fy = (encoding.ToFraction(lab[0]) + 0.16) / 1.16;
    Vector xyz = {fy + encoding.ToChroma(lab[1]) / 500, fy, fy - encoding.ToChroma(lab[2]) / 200};
    for (int i = 0; i < 3; ++i) xyz[i] = Expand(xyz[i]) * kWhite[i];
    const Vector light = Multiply(kXyzToRgb, xyz);
    Samples rgb{};
    for (int i = 0; i < 3; ++i) rgb[i] = encoding.FromFraction(ToGamma(light[i]));
    return rgb;
}

// Needs three colour channels, and takes any model but Rgb for Lab. All three samples are read
// before the first is overwritten.
void ToggleLab(Document& document) {
    const bool toLab = document.model == ColorModel::Rgb;
    const auto convert = toLab ? RgbToLab : LabToRgb;
    std::vector<CChannel>& colors = document.colors;
    for (int y = 0; y < document.GetSize().height; ++y) {
        for (int x = 0; x < document.GetSize().width; ++x) {
            const Samples result =
                convert({colors[0].Get(x, y), colors[1].Get(x, y), colors[2].Get(x, y)}, document.GetDepth());
            for (int i = 0; i < 3; ++i) colors[i].Set(x, y, result[i]);
        }
    }
    document.model = toLab ? ColorModel::Lab : ColorModel::Rgb;
}

}  // namespace devhost
