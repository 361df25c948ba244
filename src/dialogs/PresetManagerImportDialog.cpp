/*
 * Shows the presets of the offered library as a checklist and hands out copies of the checked ones
 * once the dialog has ended.
 */
#include "dialogs/PresetManagerImportDialog.h"

#include "dialogs/PresetChecklist.h"
#include "model/Texts.h"

namespace vx {

std::vector<CPreset> CPresetManagerImportDialog::GetCheckedPresets() const {
    return m_tree->GetCheckedPresets();
}

void CPresetManagerImportDialog::BuildContent() {
    CFilterParamGroup& frame = AddFrameGroup().SetAlwaysPadded().SetPadding(15);
    frame.AddBlank(10);
    frame.AddLabel(text::kPresetsToImport);
    m_tree = &frame.Add<CPresetChecklist>(m_offered);
    m_tree->SetPreferredSize(360, 280);
    AddOKButton();
    AddCancelButton();
}

void CPresetManagerImportDialog::OnCreate(bool update) {
    CSecondaryDialog::OnCreate(update);
    // m_tree is null until BuildContent has run, so the base comes first.
    m_tree->Fill();
}

}  // namespace vx
