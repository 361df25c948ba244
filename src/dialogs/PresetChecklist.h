#pragma once

#include <vector>

#include "model/PresetLibrary.h"
#include "toolkit/params/CheckboxTreeControl.h"

namespace vx {

// The user's presets of a library, by group and with a checkbox each. Empty until it is filled.
class CPresetChecklist : public CCheckboxTreeControl {
public:
    // The library must outlive the control.
    CPresetChecklist(CGenericControl* parent, const CPresetLibrary& library);

    // Nothing is checked or selected afterwards.
    void Fill();

    // Null when nothing or a group is selected.
    const CPreset* GetSelectedPreset() const { return FindPreset(GetSelection()); }
    // From top to bottom. Copies, which stay valid while the library changes.
    std::vector<CPreset> GetCheckedPresets() const;
    bool HasCheckedPreset() const;

private:
    const CPreset* FindPreset(const TreeItem* item) const;

    const CPresetLibrary& m_library;
};

}  // namespace vx
