/*
 * Lists a library's presets in a checkbox tree and turns its items back into presets, looking each
 * id up in the library anew, since the items carry only ids.
 */
#include "dialogs/PresetChecklist.h"

#include "dialogs/PresetTree.h"
#include "model/Texts.h"

namespace vx {

CPresetChecklist::CPresetChecklist(CGenericControl* parent, const CPresetLibrary& library)
    : CCheckboxTreeControl(parent, text::kPresetListTitle), m_library(library) {}

void CPresetChecklist::Fill() {
    FillPresetTree(*this, m_library, {.selectableGroups = true, .genericFirst = false});
}

std::vector<CPreset> CPresetChecklist::GetCheckedPresets() const {
    std::vector<CPreset> presets;
    for (const TreeItem* item : GetRoot().CollectChecked()) {
        // A checked group node has no id and is skipped; so is an item whose preset has left the
        // library.
        if (const CPreset* preset = FindPreset(item)) presets.push_back(*preset);
    }
    return presets;
}

bool CPresetChecklist::HasCheckedPreset() const {
    return GetRoot().FindChild([this](const TreeItem& item) { return item.checked && FindPreset(&item); });
}

const CPreset* CPresetChecklist::FindPreset(const TreeItem* item) const {
    const std::optional<PresetId> id = GetPresetId(item);
    return id ? m_library.FindPreset(*id) : nullptr;
}

}  // namespace vx
