/*
 * Shows the preset library as a tree and applies the preset that is picked. The live value
 * param::kSettings links the two directions: BuildList selects the preset it names, and OnSelect
 * writes it once the preset has been applied.
 */
#include "filterdlg/lists/FilterPresetDropDown.h"

#include <set>
#include <string>

#include "app/Application.h"
#include "dialogs/PresetTree.h"

namespace vx {

CFilterPresetDropDown::CFilterPresetDropDown(CGenericControl* parent, std::wstring_view caption,
                                             CApplication& application)
    : TThumbnailDropDown(application, parent, caption), m_application(application) {}

void CFilterPresetDropDown::BuildList() {
    CTreeControl& list = GetList();
    // Collapsed groups are remembered by caption, to be found again after the tree is refilled. A
    // group whose caption has changed in between is not collapsed again.
    std::set<std::wstring> collapsed;
    for (const auto& group : list.GetRoot().GetChildren())
        if (!group->IsExpanded()) collapsed.insert(group->caption);

    FillPresetTree(list, m_application.GetPresets());
    for (const auto& group : list.GetRoot().GetChildren())
        if (collapsed.contains(group->caption)) group->SetExpanded(false);

    const PresetId applied = m_application.GetSession().GetValueList().GetValue(param::kSettings);
    list.SetSelection(FindPresetItem(list, applied));
    GetSelectionButton().UpdateCaption();
    AttachDrawer();
}

void CFilterPresetDropDown::OnSelect(const TreeItem* item, bool) {
    const std::optional<PresetId> id = GetPresetId(item);
    // When the item has no preset id or the preset cannot be applied, rebuilding moves the
    // selection back to the preset named by the live value.
    if (!id || !m_application.ApplyPreset(*id)) return BuildList();

    // DescribeHistoryStep looks for a change of this value to name the step after its preset.
    m_application.GetSession().GetValueList().SetValue(param::kSettings, *id);
    GetSelectionButton().UpdateCaption();
    GetDialog()->OnValueChanged(Urgency::Soon, Controls::Update);
}

const CValueDataList* CFilterPresetDropDown::GetItemParameters(const TreeItem& item) const {
    const std::optional<PresetId> id = GetPresetId(&item);
    return id ? m_application.GetPresets().FindPreset(*id) : nullptr;
}

}  // namespace vx
