#include <algorithm>
#include <limits>
#include <string_view>

#include "app/ProductTables.h"
#include "model/PreferenceIds.h"

namespace vx {
namespace {

using namespace pref;
using enum ValueKind;

constexpr int kUnlimited = std::numeric_limits<int>::max();

constexpr std::wstring_view kThemes[] = {L"Black", L"Silver"};
constexpr std::wstring_view kThreadCounts[] = {L"Auto", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"};
constexpr std::wstring_view kLanguages[] = {L"English", L"Русский", L"Deutsche"};

// clang-format off
constexpr ValueDefinition kPreferenceRows[] = {
    {.id = kWindowWidth, .label = L"Window Width", .min = 1050, .max = 3000, .initial = 1050},
    {.id = kWindowHeight, .label = L"Window Maximized", .min = 752, .max = 3000, .initial = 752},
    {.id = kWindowMaximized, .label = L"Window Maximized", .max = 1},
    {.id = kCollapsedGroups, .label = L"Collapsed Groups", .max = kUnlimited},
    {.id = kTheme, .label = L"Color Theme", .max = 1, .kind = Enumeration, .items = kThemes},
    {.id = kThemeBrightness, .label = L"Brightness", .max = 100, .initial = 80},
    {.id = kPreviewBackground, .label = L"Main Preview", .longName = L"Main Preview Background Color",
     .max = 100, .initial = 50, .kind = Percent},
    {.id = kThumbnailBackground, .label = L"Thumbnail", .longName = L"Thumbnail Background Color",
     .max = 100, .initial = 20, .kind = Percent},
    {.id = kMatchBackgroundToMask, .label = L"Match Background with Mask Color", .max = 1, .initial = 1},
    {.id = kThreadCount, .label = L"Thread Count", .max = 8, .kind = Enumeration, .items = kThreadCounts},
    {.id = kPreviewMode, .label = L"Preview Mode", .max = 1, .initial = 1},
    {.id = kSplitMode, .label = L"Preview Split View", .max = 2},
    {.id = kAutoExpandMaskPreview, .label = L"Auto Expand Preview", .longName = L"Auto Expand Mask Preview",
     .max = 1, .initial = 1},
    {.id = kDefaultLatitude, .label = L"Default Latitude", .min = 10, .max = 100, .initial = 40},
    {.id = kAutoSwitchToExpand, .label = L"Auto-switch to \"Expand Mask Color\"", .max = 1, .initial = 1},
    {.id = kCenterWeightedMask, .label = L"Center-Weighted \"Auto Mask\"", .max = 1},
    {.id = kBracketingParameter, .label = L"Bracketing Parameter", .max = kUnlimited},
    {.id = kBracketingPreviews, .label = L"Bracketing Previews", .min = 3, .max = 7, .initial = 3},
    {.id = kBracketingStep, .label = L"Bracketing Step", .min = 2, .max = 30, .initial = 2},
    {.id = kBracketingReplace, .label = L"Bracketing Replace Previews", .max = 1, .initial = 1},
    {.id = kPresetsImported, .label = L"Presets Imported", .max = 1},
    {.id = kCheckForUpdates, .label = L"Check for Updates", .max = 1, .initial = 1},
    {.id = kUpdateSchedule, .label = L"Update Schedule", .max = 2},
    {.id = kLastUpdateCheck, .label = L"Last Time Updated", .max = kUnlimited},
    {.id = kMaxCachedThumbnails, .label = L"Maximum Cached", .max = 100, .initial = 40},
    {.id = kThumbnailCacheSize, .label = L"Cache", .longName = L"Thumbnail Cache Size",
     .min = 1, .max = 40, .initial = 5},
    {.id = kMaxThumbnailSize, .label = L"Maximum Size", .longName = L"Maximum Thumbnail Size",
     .min = 200, .max = 700, .initial = 480},
    {.id = kUseLastParameters, .label = L"Use Last Params",
     .longName = L"Use Parameters From Last Session As Default", .max = 1},
    {.id = kShowFileNames, .label = L"Show File Names", .max = 1},
    {.id = kPrepareOnStartup, .label = L"Prepare On Startup",
     .longName = L"Prepare Editable Versions At The Beginning", .max = 1},
    {.id = kLicenseAccepted, .label = L"License Accepted", .max = 1},
    {.id = kLanguage, .label = L"Language", .max = 3, .kind = Enumeration, .items = kLanguages},
};
// clang-format on
static_assert(std::ranges::all_of(kPreferenceRows, &ValueDefinition::InitialIsInRange));

}  // namespace

void DefinePreferences(CValueList& preferences) {
    for (const ValueDefinition& row : kPreferenceRows) preferences.Add(CValue(row));
}

}  // namespace vx
