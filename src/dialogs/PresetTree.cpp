/*
 * Sorts a library's presets into groups, builds one node for each, and finds ids and items in the
 * result, telling group nodes from presets by the `header` flag set here.
 */
#include "dialogs/PresetTree.h"

#include <map>
#include <string>
#include <vector>

#include "model/Texts.h"

namespace vx {
namespace {

using PresetGroup = std::vector<const CPreset*>;

void AddPresetGroupNode(TreeItem& root, const std::wstring& name, const PresetGroup& presets,
                        bool selectable) {
    TreeItem& node = root.AddChild(name.empty() ? text::kUnnamedPresetGroup : name);
    node.selectable = selectable;
    node.header = true;
    node.SetExpanded(true);
    for (const CPreset* preset : presets)
        node.AddChild(preset->GetName(), preset->GetId()).secondText = preset->GetDescription();
}

}  // namespace

void FillPresetTree(CTreeControl& tree, const CPresetLibrary& library, PresetTreeOptions options) {
    std::map<std::wstring, PresetGroup> groups;
    for (const CPreset& preset : library.GetPresets()) groups[preset.GetGroup()].push_back(&preset);
    // Taken out of the map whatever the options say, so the loop below cannot list it a second
    // time or when it is unwanted.
    const auto generic = groups.extract(text::kBuiltInPresetGroup);

    TreeItem& root = tree.GetRoot();
    root.RemoveAllChildren();
    if (generic && options.genericFirst)
        AddPresetGroupNode(root, generic.key(), generic.mapped(), options.selectableGroups);
    // An empty group name sorts before the others, so the unnamed group leads this part.
    for (const auto& [name, presets] : groups)
        AddPresetGroupNode(root, name, presets, options.selectableGroups);
}

std::optional<PresetId> GetPresetId(const TreeItem* item) {
    if (!item || item->header) return std::nullopt;
    return static_cast<PresetId>(item->value);
}

TreeItem* FindPresetItem(const CTreeControl& tree, PresetId id) {
    // A group gives no id, which never equals `id`, so only presets match.
    return tree.GetRoot().FindChild([id](const TreeItem& item) { return GetPresetId(&item) == id; });
}

}  // namespace vx
