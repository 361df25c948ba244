/*
 * Looks up the grey of each colour role and copies the look preferences into a ThemeSettings
 * value. A role's enum value is its row in the table, and a theme other than Silver reads the
 * black column.
 */
#include "toolkit/draw/Theme.h"

#include <iterator>

#include "model/ValueList.h"

namespace vx {
namespace {

struct ThemeGrays {
    int black;
    int silver;
};

// Rows follow the order of ThemeColorRole. The assertion below catches a missing row but not two
// swapped ones. Example: Caption is 160 in Silver and 64 otherwise.
constexpr ThemeGrays kThemeColorTable[] = {
    {0, 231},    // DialogBackground
    {231, 0},    // Text
    {0, 224},    // TextShadow
    {144, 103},  // DisabledText
    {224, 240},  // ListBackground
    {135, 240},  // TabBar
    {80, 208},   // GroupBackground
    {48, 192},   // ButtonShade
    {96, 224},   // ButtonLight
    {64, 160},   // Caption
    {128, 224},  // RaisedEdge
    {16, 48},    // BoxOutline
    {71, 71},    // SunkenEdge
};
static_assert(std::size(kThemeColorTable) == static_cast<int>(ThemeColorRole::SunkenEdge) + 1);

}  // namespace

ThemeSettings LoadThemeSettings(const CValueList& preferences) {
    return {.theme = preferences.GetValueAs<ColorTheme>(pref::kTheme),
            .brightness = preferences.GetValue(pref::kThemeBrightness),
            .previewBackground = preferences.GetValue(pref::kPreviewBackground),
            .thumbnailBackground = preferences.GetValue(pref::kThumbnailBackground)};
}

Color GetThemeColor(ColorTheme theme, ThemeColorRole role) {
    const ThemeGrays& grays = kThemeColorTable[static_cast<int>(role)];
    return GrayColor(theme == ColorTheme::Silver ? grays.silver : grays.black);
}

}  // namespace vx
