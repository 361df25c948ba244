/*
 * Helpers that create parameter controls, bind them to a value list by id and give them a common
 * look. AddSliders puts its controls into the group itself, while the other three use the group's
 * caption strip, where the order of calls is the order of the controls.
 */
#include "filterdlg/panels/PanelControls.h"

#include "filterdlg/Menus.h"
#include "model/ParameterIds.h"
#include "model/Texts.h"
#include "toolkit/params/ParameterFactories.h"

namespace vx {
namespace {

constexpr int kBarControlHeight = 20;

// Percent is tested before the id, so a percent parameter gets the C1237 menu even if its id is
// listed in the switch. The ids matter only for parameters in other units.
CContextMenuProviderRef GetSliderMenu(const CValue& parameter) {
    if (parameter.IsPercent()) return GetContextMenuProvider<C1237ContextMenuProvider>();
    switch (parameter.GetId()) {
    case param::kThreshold:
    case param::kSharpness:
    case param::kSoftness: return GetContextMenuProvider<C1240ContextMenuProvider>();
    default: return GetContextMenuProvider<C1239ContextMenuProvider>();
    }
}

}  // namespace

void AddSliders(CFilterParamGroup& group, CValueList& values, std::initializer_list<FourCCId> ids) {
    for (const FourCCId id : ids) {
        // The result is dereferenced at once, so each id passed in must exist in the list.
        const CValue& parameter = *values.FindValue(id);
        const SliderUnit unit = parameter.IsPercent() ? SliderUnit::Percent : SliderUnit::None;
        // Sliders are added in the order of the ids, which callers use to set their order in the
        // panel.
        AddParameterSlider(group, kDefinitionLabel, id, unit, values)
            ->SetContextMenuProvider(GetSliderMenu(parameter));
    }
}

CPushButton& AddCaptionButton(CFilterParamGroup& group, std::wstring_view caption, int width) {
    auto& button = group.GetCaptionStrip().Add<CPushButton>(caption);
    button.SetButtonKind(ButtonKind::Flat).SetPreferredSize(width, 23).SetFontStyle(FontStyle::Small);
    return button;
}

CFilterDropDown& AddCaptionDropDown(CFilterParamGroup& group, CValueList& values, FourCCId id, int width) {
    // The empty label and the label width of 0 leave the whole width to the list itself.
    CFilterDropDown& list = *AddParameterDropDown(group.GetCaptionStrip(), L"", id, values);
    list.SetLabelWidth(0).SetButtonKind(ButtonKind::Plain);
    list.SetPreferredSize(width, kBarControlHeight).SetMargin(2).SetFontStyle(FontStyle::Small);
    // The trailing blank is part of the helper, so callers need not add one after the drop-down.
    group.GetCaptionStrip().AddBlank();
    return list;
}

void AddCaptionSwitch(CFilterParamGroup& group, CValueList& values, FourCCId id) {
    COnOffCheckBox& onOff = *AddParameterOnOffCheckBox(group.GetCaptionStrip(), text::kOn, id, values);
    onOff.SetButtonKind(ButtonKind::Plain).SetTextAlign(TextAlign::Center);
    onOff.SetPreferredSize(25, kBarControlHeight).SetMargin(2).SetFontStyle(FontStyle::Small);
    group.GetCaptionStrip().AddBlank();
}

}  // namespace vx
