/*
 * Builds the column of settings from top to bottom: buttons and history in the caption bar, then
 * presets, smoothing, mask and enhancements. All the parameter controls work on the session's one
 * value list. The constructor sets no enabled state and fills no list, so the owner calls
 * UpdateState and UpdateHistoryList once the panel exists and again after changes.
 */
#include "filterdlg/panels/SettingsPanel.h"

#include "app/Application.h"
#include "filterdlg/lists/FilterPresetDropDown.h"
#include "filterdlg/lists/UndoRedoDropDown.h"
#include "filterdlg/panels/MaskPanel.h"
#include "filterdlg/panels/PanelControls.h"
#include "model/Texts.h"
#include "toolkit/params/ParameterFactories.h"

namespace vx {

CSettingsPanel::CSettingsPanel(CGenericControl* parent, CApplication& application,
                               std::function<void(int)> goToHistoryState)
    : CFilterParamGroup(parent, text::kSettingsTitle), m_application(application) {
    // Fixes the column's width, while its height is left to the layout.
    SetCaptionStyle(CaptionStyle::Title).SetLeadingSpace(5).SetWidth(kWidth);

    AddCaptionButton(*this, text::kSave, 50)
        .SetTooltip(text::kSaveSettingsTip)
        .SetCommandId(CommandId::SaveSettings);
    AddCaptionButton(*this, text::kPresetsButton, 50)
        .SetTooltip(text::kPresetsButtonTip)
        .SetCommandId(CommandId::ManagePresets);
    m_history = &GetCaptionStrip().Add<CUndoRedoDropDown>(application, std::move(goToHistoryState));
    m_history->SetButtonKind(ButtonKind::Flat);
    m_history->SetPreferredSize(80, 23);
    GetCaptionStrip().AddBlank();

    m_presets = &Add<CFilterPresetDropDown>(text::kPresetLabel, application);
    m_presets->SetCaptionWidth(45);
    m_presets->SetHeight(23);
    AddBlank(3);

    // Every group below gets this same list, so a change made in one is visible to the others.
    CValueList& values = application.GetSession().GetValueList();
    AddSmoothingGroup(values);
    AddBlank(3);
    m_mask = &Add<CMaskPanel>(values, application.GetDataProvider());
    AddBlank(3);
    AddEnhancementsGroup(values);
}

// Nothing from this group is kept in a member, because UpdateState has nothing to switch in it.
void CSettingsPanel::AddSmoothingGroup(CValueList& values) {
    CFilterParamGroup& group = AddGroup(text::kSmoothingTitle);
    group.SetPadding(kSliderPadding).SetMargin(0);
    group.AddBlank(3);
    AddSliders(group, values, {param::kFine, param::kMedium, param::kLarge, param::kThreshold});
    group.AddBlank(3);
    AddParameterDropDown(group, text::kPortraitSizeLabel, param::kPortraitSize, values)
        ->SetTooltip(text::kPortraitSizeTip);
}

void CSettingsPanel::AddEnhancementsGroup(CValueList& values) {
    CFilterParamGroup& group = AddGroup(text::kEnhancementsTitle);
    // Kept so that UpdateState can enable or disable the content as the group's switch says.
    m_enhancements = &group;
    group.SetCollapsible().SetPadding(kSliderPadding).SetMargin(0);
    // This checkbox and the switch after it go into the caption strip, not among the sliders, so
    // they are at hand even when the group is collapsed.
    AddParameterCheckbox(group.GetCaptionStrip(), text::kUseMask, param::kEnhanceMaskOnly, values)
        ->SetPreferredSize(80, 20)
        .SetFontStyle(FontStyle::Small);
    AddCaptionSwitch(group, values, param::kEnhancements);
    group.AddBlank(3);
    AddSliders(group, values,
               {param::kSharpness, param::kSoftness, param::kWarmth, param::kTint, param::kBrightness,
                param::kContrast});
}

// Works only from the current values, so it may be called repeatedly and after any kind of change.
// The history's list is left out here: only its spin buttons are updated.
void CSettingsPanel::UpdateState() {
    m_mask->UpdateEnabling();
    m_enhancements->EnableContent(m_application.GetSession().GetValueList().IsOn(param::kEnhancements));
    m_history->UpdateSpinButtons();
    m_presets->BuildList();
}

void CSettingsPanel::UpdateHistoryList() {
    m_history->BuildList();
}

}  // namespace vx
