#pragma once

#include <initializer_list>
#include <string_view>

#include "model/ValueList.h"
#include "toolkit/controls/PushButton.h"
#include "toolkit/params/FilterParamGroup.h"

// The controls that several panels of the main window are made of. `values` are the live parameters.

namespace vx {

// Between the edge of a group in the settings panel and its sliders.
inline constexpr int kSliderPadding = 6;

// Each with its parameter's label, and the context menu that suits it.
void AddSliders(CFilterParamGroup& group, CValueList& values, std::initializer_list<FourCCId> ids);

// ---- For a group's caption bar

CPushButton& AddCaptionButton(CFilterParamGroup& group, std::wstring_view caption, int width);
CFilterDropDown& AddCaptionDropDown(CFilterParamGroup& group, CValueList& values, FourCCId id, int width);
// "On" or "Off", at the right end.
void AddCaptionSwitch(CFilterParamGroup& group, CValueList& values, FourCCId id);

}  // namespace vx
