#pragma once

#include "platform/FourCC.h"

// The ids are the keys of the settings files and of recorded actions, and the enumerators are the values
// stored there: none of them may change. The rows are in app/ParameterTable.cpp.

namespace vx {

namespace param {

// Holds the id of the preset that the live values came from.
inline constexpr FourCCId kSettings = FourCC("stvS");

inline constexpr FourCCId kSmoothingGroup = 2;
inline constexpr FourCCId kFine = FourCC("stvN");
inline constexpr FourCCId kMedium = FourCC("stvO");
inline constexpr FourCCId kLarge = FourCC("stvP");
inline constexpr FourCCId kThreshold = FourCC("stvB");
inline constexpr FourCCId kPortraitSize = FourCC("vxPs");  // PortraitSize

inline constexpr FourCCId kMaskGroup = 3;
inline constexpr FourCCId kMaskSet = FourCC("vxMs");  // its list holds the indices of the active masks
inline constexpr FourCCId kApplyMask = FourCC("vxMk");
inline constexpr FourCCId kMaskStatus = FourCC("vxMn");  // MaskStatus
inline constexpr FourCCId kIgnoreMaskStatus = FourCC("vxMr");
inline constexpr FourCCId kMaskPreset = FourCC("vxSp");
inline constexpr FourCCId kMaskFeathering = FourCC("vxSx");
inline constexpr FourCCId kMaskOpacity = FourCC("vxSo");
inline constexpr FourCCId kMaskFuzziness = FourCC("vxHw");
inline constexpr FourCCId kMaskHue = FourCC("vxSh");
inline constexpr FourCCId kMaskSaturation = FourCC("vxSs");
inline constexpr FourCCId kMaskLuminance = FourCC("vxSt");
inline constexpr FourCCId kMaskLatitude = FourCC("vxSr");
inline constexpr FourCCId kMaskMatte = FourCC("vxSa");  // MaskMatte
inline constexpr FourCCId kSkinTonality = FourCC("vxTn");

inline constexpr FourCCId kEnhancementsGroup = 4;
inline constexpr FourCCId kEnhancements = FourCC("vxEe");
inline constexpr FourCCId kEnhanceMaskOnly = FourCC("vxEm");
inline constexpr FourCCId kSharpness = FourCC("stvM");
inline constexpr FourCCId kSoftness = FourCC("qzBl");
inline constexpr FourCCId kWarmth = FourCC("st4V");
inline constexpr FourCCId kTint = FourCC("vxHu");
inline constexpr FourCCId kBrightness = FourCC("st4X");
inline constexpr FourCCId kContrast = FourCC("st4W");
inline constexpr FourCCId kEqualize = FourCC("vxHe");

inline constexpr FourCCId kOutputGroup = 5;
inline constexpr FourCCId kMaskToTransparency = FourCC("vxMt");
inline constexpr FourCCId kOutput = FourCC("pdOu");  // OutputTarget
inline constexpr FourCCId kNewLayerOpacity = FourCC("pdNo");
inline constexpr FourCCId kOutputType = FourCC("pdOt");

inline constexpr FourCCId kRunFromConsole = FourCC("cnRn");

}  // namespace param

// The built-in presets.
namespace preset {

inline constexpr FourCCId kDefault = FourCC("setA");
inline constexpr FourCCId kSmoothingNormal = FourCC("setB");
inline constexpr FourCCId kSmoothingMedium = FourCC("setC");
inline constexpr FourCCId kSmoothingHigh = FourCC("setE");
inline constexpr FourCCId kGlamour = FourCC("setG");
inline constexpr FourCCId kTones = FourCC("setH");
inline constexpr FourCCId kHighKey = FourCC("setJ");
inline constexpr FourCCId kLowKey = FourCC("setL");

}  // namespace preset

enum class PortraitSize { Auto, Small, Medium, Large };
enum class MaskStatus { LastUsed, Auto, Custom };
enum class MaskMatte { None, White, Black };
enum class OutputTarget { CurrentLayer, NewLayer, NewDocument };

}  // namespace vx
