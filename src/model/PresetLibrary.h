#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Preset.h"

namespace vx {

class CPreferences;

// The built-in presets, then those of one folder, each with an id of its own. A change that cannot be made
// on disk is not made here either. Every change invalidates pointers to presets: keep ids.
class CPresetLibrary {
public:
    // Files are read and written against `definitions`, which must outlive the library.
    explicit CPresetLibrary(const CValueList& definitions) : m_definitions(definitions) {}

    void AddBuiltInPreset(CPreset preset);
    // Replaces the user's presets with those of `folder`, where later changes are written too. Files that
    // are no presets are skipped, and so are those that cannot be read: the result lists them. Nothing when
    // the folder cannot be listed.
    std::optional<std::vector<std::wstring>> LoadPresets(std::wstring folder);

    const std::wstring& GetFolder() const { return m_folder; }
    const std::vector<CPreset>& GetPresets() const { return m_presets; }
    // Null when there is none.
    const CPreset* FindPreset(PresetId id) const;
    // True when another of the user's presets has this name, in any group and any case.
    bool IsNameTaken(std::wstring_view name, PresetId except) const;

    // Replaces the user's preset of that name, or adds one; either way it gets a new id. An empty name
    // becomes the group's. Null when the file cannot be written, or the preset is not storable.
    [[nodiscard]] const CPreset* SavePreset(std::wstring_view name, std::wstring_view group,
                                            std::wstring_view description, CValueDataList values);

    // These act on the user's presets only. The file follows the name; the old one goes after the new one
    // is written. An empty or taken name is refused.
    [[nodiscard]] bool RenamePreset(PresetId id, std::wstring_view name);
    [[nodiscard]] bool SetPresetDescription(PresetId id, std::wstring_view description);
    [[nodiscard]] bool DeletePreset(PresetId id);

private:
    std::vector<CPreset>::iterator FindUserPreset(PresetId id);
    std::vector<CPreset>::iterator FindPresetToReplace(const CPreset& preset);
    PresetId NewUnusedId() const;
    void MakeIdsUnique(const std::vector<CPreset>& previous);
    std::wstring ChooseFilePath(const CPreset& preset) const;
    std::wstring ChooseFilePath(const CPreset& preset, const CPreset& replaced) const;
    bool Rewrite(CPreset& stored, CPreset changed);

    const CValueList& m_definitions;
    std::wstring m_folder;
    std::vector<CPreset> m_presets;
};

// Copies the presets of the earlier version into the preset location, then notes in the preferences, and
// saves, that this is done. A file that cannot be read is left out, with a line to the debugger output, and
// listed in the result. While a preset that was read cannot be written, every run tries again.
std::vector<std::wstring> ImportVersion1Presets(CPreferences& preferences, const CValueList& definitions);

}  // namespace vx
