#include <string_view>

#include "app/ProductTables.h"
#include "model/ParameterIds.h"
#include "model/Texts.h"

namespace vx {
namespace {

using namespace param;

struct Setting {
    FourCCId id = 0;  // 0: an unused slot
    int value = 0;
};

struct BuiltInPreset {
    PresetId id;
    std::wstring_view name;
    std::wstring_view description;
    Setting settings[12];  // applying the preset changes only these
};

// clang-format off
constexpr BuiltInPreset kBuiltInPresetTable[] = {
    {preset::kDefault, L"Default",
     L"Default settings applied to whole image with skintones selection set to Auto",
     {{kApplyMask, 1}, {kMaskStatus, static_cast<int>(MaskStatus::Auto)},
      {kThreshold, 20}, {kFine, 0}, {kMedium, 0}, {kLarge, 0},
      {kSharpness, 0}, {kSoftness, 0}, {kWarmth, 0}, {kTint, 0}, {kBrightness, 0}, {kContrast, 0}}},
    {preset::kSmoothingNormal, L"Smoothing: Normal",
     L"Slightly more aggressive smoothing than default settings",
     {{kThreshold, 20}, {kFine, 2}, {kMedium, 6}, {kLarge, 10}}},
    {preset::kSmoothingMedium, L"Smoothing: Medium",
     L"Slightly more aggressive than Normal",
     {{kThreshold, 20}, {kFine, 8}, {kMedium, 12}, {kLarge, 18}}},
    {preset::kSmoothingHigh, L"Smoothing: High",
     L"Slightly more aggressive than Medium",
     {{kThreshold, 28}, {kFine, 10}, {kMedium, 16}, {kLarge, 20}}},
    {preset::kGlamour, L"Enhance: Glamour",
     L"Glamour settings applied to whole image for a soft, contrasty look",
     {{kEnhancements, 1}, {kEnhanceMaskOnly, 0},
      {kSharpness, 32}, {kSoftness, 24}, {kTint, 0}, {kWarmth, 0}, {kBrightness, 2}, {kContrast, 10}}},
    {preset::kTones, L"Enhance: Tones",
     L"Tonal enhancements applied to selected skintones only",
     {{kEnhancements, 1}, {kEnhanceMaskOnly, 1},
      {kSharpness, 8}, {kSoftness, 0}, {kTint, 0}, {kWarmth, 4}, {kBrightness, 4}, {kContrast, 10}}},
    {preset::kHighKey, L"Enhance: High Key",
     L"Enhancements to achieve a typical high key look",
     {{kSharpness, 8}, {kSoftness, 8}, {kTint, 0}, {kWarmth, -8}, {kBrightness, 10}, {kContrast, 16}}},
    {preset::kLowKey, L"Enhance: Low Key",
     L"Enhancements to achieve more of a typical low key look",
     {{kEnhancements, 1}, {kEnhanceMaskOnly, 0},
      {kSharpness, 8}, {kWarmth, 4}, {kBrightness, -6}, {kContrast, 10}}},
};
// clang-format on

CPreset MakePreset(const BuiltInPreset& row) {
    CPreset preset;
    preset.SetId(row.id);
    preset.SetName(row.name);
    preset.SetGroup(text::kBuiltInPresetGroup);
    preset.SetDescription(row.description);
    for (const Setting& setting : row.settings) {
        if (setting.id != 0) preset.Add({setting.id, setting.value});
    }
    return preset;
}

}  // namespace

void AddBuiltInPresets(CPresetLibrary& library) {
    for (const BuiltInPreset& row : kBuiltInPresetTable) library.AddBuiltInPreset(MakePreset(row));
}

}  // namespace vx
