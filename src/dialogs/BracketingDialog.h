#pragma once

#include "dialogs/SecondaryDialog.h"
#include "model/ValueList.h"

namespace vx {

// Asks which parameter is to be bracketed, in how many previews and by what step. Run it with the title
// text::kBracketingTitle; after OK the answers are in the preferences pref::kBracketing...
class CBracketingDialog final : public CSecondaryDialog {
public:
    CBracketingDialog(CPreferences& preferences, const CValueList& parameters)
        : CSecondaryDialog(preferences, {410, 360}), m_parameters(parameters) {}

    void OnCreate(bool update) override;
    void OnValueChanged(Urgency urgency, Controls controls) override;

private:
    void BuildContent() override;
    bool OnOK() override;
    void OnActivate(bool active) override;

    void ReadChoices();
    void BuildControls(CFilterParamGroup& group);
    void ListParameters(CFilterDropDown& list);
    void ListSteps();

    const CValueList& m_parameters;
    int m_parameterId = 0;
    int m_previewCount = 0;
    int m_step = 0;
    int m_replacePreviews = 0;
    CFilterDropDown* m_countList = nullptr;
    CFilterDropDown* m_stepList = nullptr;
};

}  // namespace vx
