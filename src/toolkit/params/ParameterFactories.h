#pragma once

#include <optional>
#include <string_view>

#include "model/ValueList.h"
#include "toolkit/params/FilterCheckbox.h"
#include "toolkit/params/FilterDropDown.h"
#include "toolkit/params/FilterSlider.h"

// Each of these appends a control that is bound to the value `id` of a list: the live parameters or the
// preferences, which must not grow or be assigned to while the control lives. They return null, and add
// nothing, when the list lacks the id.

namespace vx {

using ParameterCaption = std::optional<std::wstring_view>;
// As a caption: the definition's label.
inline constexpr ParameterCaption kDefinitionLabel = std::nullopt;

// For any control that is made from (parent, caption, parameter, args...).
template <typename Control, typename... Args>
Control* AddParameterControl(CGenericControl& parent, ParameterCaption caption, FourCCId id,
                             CValueList& definitions, Args&&... args) {
    CValue* parameter = definitions.FindValue(id);
    if (!parameter) return nullptr;
    return &parent.Add<Control>(caption.value_or(parameter->GetLabel()), *parameter,
                                std::forward<Args>(args)...);
}

inline CFilterDropDown* AddParameterDropDown(CGenericControl& parent, ParameterCaption caption, FourCCId id,
                                             CValueList& definitions) {
    return AddParameterControl<CFilterDropDown>(parent, caption, id, definitions);
}

inline CFilterCheckbox* AddParameterCheckbox(CGenericControl& parent, ParameterCaption caption, FourCCId id,
                                             CValueList& definitions) {
    return AddParameterControl<CFilterCheckbox>(parent, caption, id, definitions);
}

inline COnOffCheckBox* AddParameterOnOffCheckBox(CGenericControl& parent, ParameterCaption caption,
                                                 FourCCId id, CValueList& definitions) {
    return AddParameterControl<COnOffCheckBox>(parent, caption, id, definitions);
}

enum class SliderUnit { None, Percent };

// The number gets a sign when the range starts below zero.
inline CFilterSlider* AddParameterSlider(CGenericControl& parent, ParameterCaption caption, FourCCId id,
                                         SliderUnit unit, CValueList& definitions) {
    const CValue* parameter = definitions.FindValue(id);
    const bool percent = unit == SliderUnit::Percent;
    const ValueFormat format = parameter && parameter->GetMin() < 0
                                   ? (percent ? ValueFormat::SignedPercent : ValueFormat::Signed)
                                   : (percent ? ValueFormat::Percent : ValueFormat::Plain);
    return AddParameterControl<CFilterSlider>(parent, caption, id, definitions, format);
}

}  // namespace vx
