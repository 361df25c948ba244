#pragma once

#include "model/ParameterIds.h"
#include "model/ValueList.h"
#include "toolkit/draw/Color.h"

namespace vx {

// What a click on the preview does with the colour under it.
enum class PickMode {
    None,
    Pick,    // centres the mask on it
    Expand,  // widens the mask to take it in
};

// The four parameters that place the mask in colour space.
struct MaskColor {
    int hue = 0;
    int saturation = 0;
    int luminance = 0;
    int latitude = 0;

    friend bool operator==(const MaskColor&, const MaskColor&) = default;
};

MaskColor GetMaskColor(const CValueList& values);

template <typename Value>
void SetMaskColor(TValueList<Value>& values, const MaskColor& color) {
    values.SetValue(param::kMaskHue, color.hue);
    values.SetValue(param::kMaskSaturation, color.saturation);
    values.SetValue(param::kMaskLuminance, color.luminance);
    values.SetValue(param::kMaskLatitude, color.latitude);
}

// Magenta through red to yellow, and every grey.
bool IsSkinColor(Color color);

// A colour as the readout shows it.
struct ColorReading {
    bool isSkin = false;
    // 0..255, for the sample box.
    int hueByte = 0;
    int saturationByte = 0;
    int lightnessByte = 0;
    double hueDegrees = 0;
    // In the units of the mask's sliders.
    int hue = 0;
    int saturation = 0;
    int luminance = 0;
};

// `liveValues` give the sliders' scales and ranges.
ColorReading ReadColor(Color color, const CValueList& liveValues);

// `target` after a pick; unchanged unless the colour is a skin colour. A pick sets the latitude to
// `defaultLatitude`. An expansion moves the centre of the live mask half-way to the colour, and never
// narrows the target's latitude.
MaskColor ApplyPickedColor(Color color, PickMode mode, const MaskColor& target, const CValueList& liveValues,
                           int defaultLatitude);

}  // namespace vx
