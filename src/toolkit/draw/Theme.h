#pragma once

#include "model/PreferenceIds.h"
#include "toolkit/draw/Color.h"

namespace vx {

class CValueList;

enum class ThemeColorRole {
    DialogBackground,
    Text,
    TextShadow,
    DisabledText,
    ListBackground,
    TabBar,
    GroupBackground,
    ButtonShade,  // lower end of a button's gradient
    ButtonLight,  // upper end
    Caption,      // caption bars, frames, the marks of disabled controls
    RaisedEdge,   // also disabled checked buttons and the selection in number fields
    BoxOutline,
    SunkenEdge,
};

// What the preferences say about the look. A paint takes a copy, so a change shows at the next one.
struct ThemeSettings {
    ColorTheme theme = ColorTheme::Black;
    int brightness = 0;           // 0..100, of text and fields in the Black theme
    int previewBackground = 0;    // grey level in percent
    int thumbnailBackground = 0;  // grey level in percent
};

// A preference that is missing counts as 0.
ThemeSettings LoadThemeSettings(const CValueList& preferences);

Color GetThemeColor(ColorTheme theme, ThemeColorRole role);

}  // namespace vx
