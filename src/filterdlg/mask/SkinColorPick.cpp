/*
 * Turns a colour into the units of the mask's sliders, for the readout and for the two picking
 * modes. The colour becomes HSL bytes first, its hue is shifted and wrapped, and the live values
 * supply each slider's scale and maximum. A plain pick uses those bytes directly, while an
 * expansion first blends them with the live centre and the target's latitude.
 */
#include "filterdlg/mask/SkinColorPick.h"

#include <algorithm>
#include <cstdlib>

#include "imaging/skin/Hsl.h"

namespace vx {
namespace {

constexpr int kLastWarmHue = 42;
constexpr int kFirstRosyHue = 213;
// The hue slider starts a little short of red, so that skin does not straddle the seam of the circle.
constexpr int kHueShift = 18;
// A shifted hue this close to the end of the circle counts as the slider's start, not its end.
constexpr int kReadoutHueWrap = 16383;
constexpr int kPickHueWrap = 32767;

// Each 0..255.
struct HslBytes {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
};

HslBytes ToHslBytes(Color color) {
    const Hsl hsl = ToHsl(Rgb::FromBytes(RedOf(color), GreenOf(color), BlueOf(color)));
    return {hsl.hue / 256, hsl.saturation / 256, hsl.lightness / 256};
}

// From 16-bit scale to a slider's units.
int ToSlider(int component, const CValue& definition) {
    return std::min(component * 100 / definition.GetScale(), definition.GetMax());
}

int ByteToSlider(int byte, const CValueList& liveValues, FourCCId id) {
    return ToSlider(byte * 256, *liveValues.FindValue(id));
}

int ShiftedHueToSlider(int shiftedHue, int wrap, const CValueList& liveValues) {
    int hue = shiftedHue * 256;
    // Byte 250 arrives as 268, exceeds the maximum and comes round to a low hue. Byte 213 arrives
    // as 231, or 59136, which either wrap distance takes to 0.
    if (hue > kComponentMax) hue -= kComponentMax;
    if (kComponentMax - hue < wrap) hue = 0;
    return ToSlider(hue, *liveValues.FindValue(param::kMaskHue));
}

int SliderToByte(const CValueList& liveValues, FourCCId id) {
    const CValue& value = *liveValues.FindValue(id);
    // Undoes ToSlider: dividing by 100 gives the component and by 256 its byte, hence 25600. A
    // scale of 65536 and a value of 50 give 128.
    return value.GetScale() * value.GetValue() / 25600;
}

// A mask's centre, with its hue shifted, and its latitude, all in bytes.
struct MaskBytes {
    HslBytes center;
    int latitude = 0;
};

MaskBytes Expand(const HslBytes& picked, const CValueList& liveValues, int latitude, int defaultLatitude) {
    // The live hue already includes the shift, so the picked one is shifted below before the two
    // are compared. The remainder keeps the live hue within a byte.
    HslBytes old{SliderToByte(liveValues, param::kMaskHue) % 256,
                 SliderToByte(liveValues, param::kMaskSaturation),
                 SliderToByte(liveValues, param::kMaskLuminance)};
    const int hue = (picked.hue + kHueShift) % 256;
    if (std::abs(255 - hue - old.hue) < std::abs(old.hue - hue)) old.hue = 255 - old.hue;

    // The weights even out how much a step of each component shows on skin.
    const int spread =
        std::max({std::abs(old.hue - hue) * 10, std::abs(old.saturation - picked.saturation) / 2,
                  std::abs(old.lightness - picked.lightness)});
    // With a hue 6 away, and the others closer once weighted, spread is 60 and reach 120. Latitude
    // 30 and default 20 then give blended (2400 + 3840) / 100 = 62.4, and the result is (124.8 +
    // 480) / 6, cut to 100.
    const auto reach = static_cast<float>(2 * spread);
    const auto kept = static_cast<float>((100 - defaultLatitude) * latitude);
    const float blended = (kept + reach * 1.6F * static_cast<float>(defaultLatitude)) / 100;
    return {{(old.hue + hue) / 2, (old.saturation + picked.saturation) / 2,
             (old.lightness + picked.lightness) / 2},
            static_cast<int>((blended * 2 + reach * 4) / 6)};
}

}  // namespace

MaskColor GetMaskColor(const CValueList& values) {
    return {values.GetValue(param::kMaskHue), values.GetValue(param::kMaskSaturation),
            values.GetValue(param::kMaskLuminance), values.GetValue(param::kMaskLatitude)};
}

bool IsSkinColor(Color color) {
    const int hue = ToHslBytes(color).hue;
    return hue <= kLastWarmHue || hue >= kFirstRosyHue;
}

ColorReading ReadColor(Color color, const CValueList& liveValues) {
    const HslBytes bytes = ToHslBytes(color);
    // The bytes and degrees are those of the true hue, while the slider's hue includes the shift:
    // pure red reads 0 degrees, yet its slider value comes from byte 18.
    return {.isSkin = IsSkinColor(color),
            .hueByte = bytes.hue,
            .saturationByte = bytes.saturation,
            .lightnessByte = bytes.lightness,
            .hueDegrees = bytes.hue * 360.0 / 255,
            .hue = ShiftedHueToSlider(bytes.hue + kHueShift, kReadoutHueWrap, liveValues),
            .saturation = ByteToSlider(bytes.saturation, liveValues, param::kMaskSaturation),
            .luminance = ByteToSlider(bytes.lightness, liveValues, param::kMaskLuminance)};
}

MaskColor ApplyPickedColor(Color color, PickMode mode, const MaskColor& target, const CValueList& liveValues,
                           int defaultLatitude) {
    if (!IsSkinColor(color)) return target;
    const HslBytes picked = ToHslBytes(color);
    const bool expanding = mode == PickMode::Expand;
    // A plain pick may leave the hue above 255, which ShiftedHueToSlider brings round, and leaves
    // the latitude at 0, so that std::max below selects the default.
    const MaskBytes mask = expanding
                               ? Expand(picked, liveValues, target.latitude, defaultLatitude)
                               : MaskBytes{{picked.hue + kHueShift, picked.saturation, picked.lightness}};
    return {.hue = ShiftedHueToSlider(mask.center.hue, kPickHueWrap, liveValues),
            .saturation = ByteToSlider(mask.center.saturation, liveValues, param::kMaskSaturation),
            .luminance = ByteToSlider(mask.center.lightness, liveValues, param::kMaskLuminance),
            .latitude = std::max(ByteToSlider(mask.latitude, liveValues, param::kMaskLatitude),
                                 expanding ? target.latitude : defaultLatitude)};
}

}  // namespace vx
