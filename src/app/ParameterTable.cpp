#include <algorithm>
#include <string_view>

#include "app/ProductTables.h"
#include "model/ParameterIds.h"

namespace vx {
namespace {

using namespace param;
using enum ValueKind;
using enum ValueFeature;

constexpr std::wstring_view kPortraitSizes[] = {L"Auto Detect", L"Small (4x6 - 8x10)",
                                                L"Medium (8x10 - 11x16)", L"Large (11x16 and larger)"};
constexpr std::wstring_view kMaskStatuses[] = {L"Last Used", L"Auto", L"Custom"};
constexpr std::wstring_view kMattes[] = {L"None", L"White", L"Black"};
constexpr std::wstring_view kTonalities[] = {L"All", L"Dark", L"Medium", L"Pale"};
constexpr std::wstring_view kOutputTargets[] = {L"Current Layer", L"New Layer", L"New Document"};
constexpr std::wstring_view kOutputTypes[] = {L"Current Preview", L"All Previews"};

constexpr FeatureFlags kNoBracketing = AllFeaturesBut(Bracketing);
constexpr FeatureFlags kOutputOnly = NoFeaturesBut(LastUsed, Script, FinalRender);

// A heading is followed by its parameters, which take their level and group from it.
// clang-format off
constexpr ValueDefinition kSettingsRow =
    {.id = kSettings, .label = L"Filter Settings", .max = 40, .scale = 0};

constexpr ValueDefinition kSmoothingRows[] = {
    {.id = kSmoothingGroup, .label = L"Detail Smoothing",
     .min = -1, .max = 1, .scriptName = L"DetailSmoothing"},
    {.id = kFine, .label = L"Fine", .longName = L"Fine Detail Smoothing",
     .min = -20, .max = 20, .kind = Signed, .scriptName = L"Fine"},
    {.id = kMedium, .label = L"Medium", .longName = L"Medium Detail Smoothing",
     .min = -20, .max = 20, .kind = Signed, .scriptName = L"Medium"},
    {.id = kLarge, .label = L"Large", .longName = L"Large Detail Smoothing",
     .min = -20, .max = 20, .kind = Signed, .scriptName = L"Large"},
    {.id = kThreshold, .label = L"Threshold",
     .max = 40, .initial = 20, .scale = 500, .scriptName = L"Threshold"},
    {.id = kPortraitSize, .label = L"Portrait Size",
     .max = 3, .kind = Enumeration, .scriptName = L"Portrait Size", .flags = kNoBracketing,
     .items = kPortraitSizes},
};

constexpr ValueDefinition kMaskRows[] = {
    {.id = kMaskGroup, .label = L"Skin Tones Mask",
     .min = -1, .max = 1, .scriptName = L"SkinTonesMask"},
    {.id = kMaskSet, .label = L"Mask",
     .max = 10, .scriptName = L"SkinColorMask", .flags = kNoBracketing},
    {.id = kApplyMask, .label = L"Apply Skin Color Mask",
     .max = 1, .initial = 1, .flags = kNoBracketing},
    {.id = kMaskStatus, .label = L"Auto Mask Status",
     .max = 2, .initial = 1, .kind = Enumeration, .scriptName = L"NewMask", .flags = kNoBracketing,
     .items = kMaskStatuses},
    {.id = kIgnoreMaskStatus, .label = L"Ignore Auto Mask Status",
     .max = 1, .scriptName = L"IgnoreNewMask", .flags = NoFeaturesBut(Script)},
    {.id = kMaskPreset, .label = L"Mask Preset", .longName = L"Skin Color Mask Preset",
     .max = 100, .flags = kNoBracketing},
    {.id = kMaskFeathering, .label = L"Feathering",
     .max = 100, .scriptName = L"SkinColorFeathering"},
    {.id = kMaskOpacity, .label = L"Opacity", .longName = L"Skin Color Mask Opacity",
     .max = 100, .initial = 100, .scale = 128, .kind = Percent, .scriptName = L"SkinColorOpacity"},
    {.id = kMaskFuzziness, .label = L"Fuzziness",
     .max = 100, .initial = 100, .scale = 128, .kind = Percent, .scriptName = L"SkinColorHueFuzziness"},
    {.id = kMaskHue, .label = L"Hue", .longName = L"Skin Color Mask Hue",
     .max = 200, .initial = 100, .scale = 7680, .scriptName = L"SkinColorHue"},
    {.id = kMaskSaturation, .label = L"Saturation", .longName = L"Skin Color Mask Saturation",
     .max = 100, .initial = 50, .scale = 57344, .scriptName = L"SkinColorSaturation"},
    {.id = kMaskLuminance, .label = L"Luminance", .longName = L"Skin Color Mask Luminance",
     .max = 100, .initial = 70, .scale = 57344, .scriptName = L"SkinColorTone"},
    {.id = kMaskLatitude, .label = L"Latitude", .longName = L"Skin Color Mask Latitude",
     .max = 100, .initial = 50, .scale = 57344, .scriptName = L"SkinColorLatitude"},
    {.id = kMaskMatte, .label = L"Skin Color Mask Matte",
     .max = 2, .kind = Enumeration, .scriptName = L"SkinColorMaskMatte",
     .flags = NoFeaturesBut(LastUsed, Script, RefreshPreview), .items = kMattes},
    {.id = kSkinTonality, .label = L"Skin Tonality",
     .max = 100, .kind = Enumeration, .scriptName = L"Skin Tonality", .flags = kNoBracketing,
     .items = kTonalities},
};

constexpr ValueDefinition kEnhancementRows[] = {
    {.id = kEnhancementsGroup, .label = L"Enhancements",
     .min = -1, .max = 1, .scriptName = L"Enhancements"},
    {.id = kEnhancements, .label = L"Enhancements",
     .max = 1, .initial = 1, .scriptName = L"Enhancements", .flags = kNoBracketing},
    {.id = kEnhanceMaskOnly, .label = L"Enhancements On Mask Only",
     .max = 1, .initial = 1, .scriptName = L"EnhancementsOnMaskOnly", .flags = kNoBracketing},
    {.id = kSharpness, .label = L"Sharpness",
     .max = 40, .scale = 50, .scriptName = L"Sharpness"},
    {.id = kSoftness, .label = L"Softness",
     .max = 40, .scriptName = L"Softness"},
    {.id = kWarmth, .label = L"Warmth", .longName = L"Skin Tone Warmth",
     .min = -20, .max = 20, .scale = 200, .kind = Signed, .scriptName = L"SkinToneWarmth"},
    {.id = kTint, .label = L"Tint", .longName = L"Skin Color Tint",
     .min = -20, .max = 20, .scale = 200, .kind = Signed},
    {.id = kBrightness, .label = L"Brightness",
     .min = -20, .max = 20, .scale = 400, .kind = Signed, .scriptName = L"Brightness"},
    {.id = kContrast, .label = L"Contrast",
     .min = -20, .max = 20, .scale = 1200, .kind = Signed, .scriptName = L"Contrast"},
    {.id = kEqualize, .label = L"Equalize", .longName = L"Equalize Skin Hue",
     .max = 100, .initial = 50, .scale = 128, .flags = kNoBracketing},
};

constexpr ValueDefinition kOutputRows[] = {
    {.id = kOutputGroup, .label = L"Output Options",
     .min = -1, .max = 1, .flags = kOutputOnly},
    {.id = kMaskToTransparency, .label = L"Convert Skin Tones Mask To Transparency",
     .max = 1, .scriptName = L"SkinTonesMaskToTransparency",
     .flags = NoFeaturesBut(LastUsed, Script, FinalRender, RefreshPreview)},
    {.id = kOutput, .label = L"Output On New Layer",
     .max = 2, .kind = Enumeration, .flags = kOutputOnly, .items = kOutputTargets},
    {.id = kNewLayerOpacity, .label = L"Opacity", .longName = L"New Layer Opacity",
     .max = 100, .initial = 100, .flags = kOutputOnly},
    {.id = kOutputType, .label = L"Output Type",
     .max = 1, .kind = Enumeration, .flags = kOutputOnly, .items = kOutputTypes},
};

constexpr ValueDefinition kConsoleRow =
    {.id = kRunFromConsole, .label = L"Run From Console",
     .max = 1, .level = ValueLevel::Group, .scriptName = L"RunFromConsole", .flags = NoFeaturesBut()};
// clang-format on

constexpr std::span<const ValueDefinition> kGroups[] = {kSmoothingRows, kMaskRows, kEnhancementRows,
                                                        kOutputRows};
static_assert(std::ranges::all_of(kGroups, [](std::span<const ValueDefinition> rows) {
    return std::ranges::all_of(rows, &ValueDefinition::InitialIsInRange);
}));

void DefineGroup(CValueList& parameters, std::span<const ValueDefinition> rows) {
    ValueDefinition heading = rows.front();
    heading.level = ValueLevel::Group;
    parameters.Add(CValue(heading));
    for (ValueDefinition row : rows.subspan(1)) {
        row.level = ValueLevel::Parameter;
        row.group = heading.id;
        parameters.Add(CValue(row));
    }
}

}  // namespace

void DefineParameters(CValueList& parameters) {
    parameters.Add(CValue(kSettingsRow));
    for (const std::span<const ValueDefinition> rows : kGroups) DefineGroup(parameters, rows);
    parameters.Add(CValue(kConsoleRow));
}

}  // namespace vx
