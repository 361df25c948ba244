#pragma once

#include "dialogs/SecondaryDialog.h"
#include "model/ValueList.h"

namespace vx {

class CApplication;

// Edits the live preferences, so that every change shows at once: OK saves them and Cancel takes the changes
// back. Run it with the title text::kPreferencesTitle.
class CVXPreferencesDialog final : public CSecondaryDialog {
public:
    explicit CVXPreferencesDialog(CApplication& application);

    void OnValueChanged(Urgency urgency, Controls controls) override;

private:
    void BuildContent() override;
    bool OnOK() override;
    bool OnCancel(bool fromCloseBox) override;

    void BuildMaskPage(CFilterParamGroup& page);
    void BuildInterfacePage(CFilterParamGroup& page);
    void BuildPerformancePage(CFilterParamGroup& page);
    void ResetToDefaults();
    void UpdateDependentControls();

    CApplication& m_application;
    CValueDataList m_valuesAtStart;
    CGenericControl* m_brightnessSlider = nullptr;
    CFilterLabel* m_previewGrayLabel = nullptr;
    CFilterLabel* m_thumbnailGrayLabel = nullptr;
};

}  // namespace vx
