#pragma once

#include <optional>

#include "model/PresetLibrary.h"
#include "toolkit/controls/TreeControl.h"

namespace vx {

struct PresetTreeOptions {
    bool selectableGroups = false;
    bool genericFirst = true;  // false leaves the group of the built-in presets out altogether
};

// Replaces the tree's items with one expanded node for each group, sorted by character code, and below it
// the group's presets with their notes. Nothing is selected afterwards. Items hold ids, so the library may
// change while they are shown.
void FillPresetTree(CTreeControl& tree, const CPresetLibrary& library, PresetTreeOptions options = {});

// Nothing for a group's node, and for null.
std::optional<PresetId> GetPresetId(const TreeItem* item);
// Null when the tree does not list the preset.
TreeItem* FindPresetItem(const CTreeControl& tree, PresetId id);

}  // namespace vx
