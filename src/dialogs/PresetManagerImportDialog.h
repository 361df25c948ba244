#pragma once

#include <vector>

#include "dialogs/SecondaryDialog.h"
#include "model/PresetLibrary.h"

namespace vx {

class CPresetChecklist;

// Asks which presets of another folder are to be imported. It copies nothing itself.
class CPresetManagerImportDialog final : public CSecondaryDialog {
public:
    CPresetManagerImportDialog(CPreferences& preferences, const CPresetLibrary& offered)
        : CSecondaryDialog(preferences, {400, 400}), m_offered(offered) {}

    // After OK.
    std::vector<CPreset> GetCheckedPresets() const;

    void OnCreate(bool update) override;

private:
    void BuildContent() override;

    const CPresetLibrary& m_offered;
    CPresetChecklist* m_tree = nullptr;
};

}  // namespace vx
