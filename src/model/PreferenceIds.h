#pragma once

#include "platform/FourCC.h"

// The ids are the keys of the preferences file, and the enumerators are the values stored there: none of
// them may change. The rows are in app/PreferenceTable.cpp.

namespace vx {

namespace pref {

inline constexpr FourCCId kWindowWidth = FourCC("prWw");
inline constexpr FourCCId kWindowHeight = FourCC("prWh");
inline constexpr FourCCId kWindowMaximized = FourCC("prWz");
inline constexpr FourCCId kCollapsedGroups = FourCC("prCg");  // one bit a group

inline constexpr FourCCId kTheme = FourCC("prTm");  // ColorTheme
inline constexpr FourCCId kThemeBrightness = FourCC("prBl");
inline constexpr FourCCId kPreviewBackground = FourCC("prPb");
inline constexpr FourCCId kThumbnailBackground = FourCC("prTb");
inline constexpr FourCCId kMatchBackgroundToMask = FourCC("prMm");

inline constexpr FourCCId kThreadCount = FourCC("prTc");  // 0: as many as there are processors
inline constexpr FourCCId kPreviewMode = FourCC("prPm");  // PreviewMode
inline constexpr FourCCId kSplitMode = FourCC("prPs");

inline constexpr FourCCId kAutoExpandMaskPreview = FourCC("prMe");
inline constexpr FourCCId kDefaultLatitude = FourCC("prMl");
inline constexpr FourCCId kAutoSwitchToExpand = FourCC("prSe");
inline constexpr FourCCId kCenterWeightedMask = FourCC("prCw");

inline constexpr FourCCId kBracketingParameter = FourCC("prBp");  // a parameter's id
inline constexpr FourCCId kBracketingPreviews = FourCC("prBr");
inline constexpr FourCCId kBracketingStep = FourCC("prBs");
inline constexpr FourCCId kBracketingReplace = FourCC("prBc");

inline constexpr FourCCId kPresetsImported = FourCC("prIm");

inline constexpr FourCCId kCheckForUpdates = FourCC("prU1");
inline constexpr FourCCId kUpdateSchedule = FourCC("prU2");
inline constexpr FourCCId kLastUpdateCheck = FourCC("prU3");  // in hours

inline constexpr FourCCId kMaxCachedThumbnails = FourCC("prTx");
inline constexpr FourCCId kThumbnailCacheSize = FourCC("prTi");
inline constexpr FourCCId kMaxThumbnailSize = FourCC("prTs");

inline constexpr FourCCId kLicenseAccepted = FourCC("prLa");

// Stored and reset with the others, but nothing acts on them.
inline constexpr FourCCId kUseLastParameters = FourCC("prBo");
inline constexpr FourCCId kShowFileNames = FourCC("prBf");
inline constexpr FourCCId kPrepareOnStartup = FourCC("prBb");
inline constexpr FourCCId kLanguage = FourCC("prLn");

}  // namespace pref

enum class ColorTheme { Black, Silver };
enum class PreviewMode { Accurate, Fast };

}  // namespace vx
