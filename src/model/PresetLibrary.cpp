/*
 * Keeps the presets in memory in step with their files. Loading builds a new list from the
 * built-in presets and the folder's files, then replaces repeated ids. Saving, renaming,
 * describing and deleting change the disk first, and the list only when that has worked. Built-in
 * presets stand before the user's throughout, which AddBuiltInPreset needs to find its place. The
 * import loads the earlier folder into a library of its own and copies from there.
 */
#include "model/PresetLibrary.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "model/Preferences.h"
#include "model/PresetFile.h"
#include "model/Strings.h"
#include "platform/Debug.h"
#include "platform/Files.h"

namespace vx {
namespace {

bool IsUserPresetNamed(const CPreset& preset, std::wstring_view name) {
    return !preset.IsBuiltIn() && EqualsIgnoringCase(preset.GetName(), name);
}

// True also when the folder has it already.
bool ImportPreset(CPreset preset, const std::wstring& folder, const CValueList& definitions) {
    bool isThere = false;
    const auto isVersion = [&](const std::wstring&, const PresetFileContent& content) {
        // Accepting the version that is there ends the search, and isThere then keeps it from
        // being written over.
        return isThere = content.IsVersionOf(preset);
    };
    const std::wstring path = ChoosePresetPath(folder, preset, definitions, isVersion);
    return isThere || CPresetFile(path, definitions).WritePreset(preset);
}

}  // namespace

void CPresetLibrary::AddBuiltInPreset(CPreset preset) {
    preset.SetBuiltIn();
    // partition_point is a binary search and needs the built-in presets in front. With two of them
    // and three of the user's, the new one goes to index 2.
    m_presets.insert(std::ranges::partition_point(m_presets, &CPreset::IsBuiltIn), std::move(preset));
}

std::optional<std::vector<std::wstring>> CPresetLibrary::LoadPresets(std::wstring folder) {
    std::vector<CPreset> presets;
    // Copied rather than moved, so that m_presets stays whole until the new list is complete.
    std::ranges::copy_if(m_presets, std::back_inserter(presets), &CPreset::IsBuiltIn);
    const std::optional<std::vector<std::wstring>> paths = ListPresetFiles(folder);
    std::vector<std::wstring> unreadable;
    for (const std::wstring& path : paths.value_or(std::vector<std::wstring>())) {
        PresetFileContent content = CPresetFile(path, m_definitions).ReadPreset();
        if (content.state == PresetFileContent::State::Unreadable) unreadable.push_back(path);
        if (content.preset) presets.push_back(std::move(*content.preset));
    }
    // From here on changes go to this folder, even when it could not be listed; the list then
    // holds the built-in presets only.
    m_folder = std::move(folder);
    MakeIdsUnique(std::exchange(m_presets, std::move(presets)));
    if (!paths) return std::nullopt;
    return unreadable;
}

const CPreset* CPresetLibrary::FindPreset(PresetId id) const {
    const auto found = std::ranges::find(m_presets, id, &CPreset::GetId);
    return found == m_presets.end() ? nullptr : &*found;
}

bool CPresetLibrary::IsNameTaken(std::wstring_view name, PresetId except) const {
    return std::ranges::any_of(m_presets, [&](const CPreset& preset) {
        // Leaving out the preset itself lets a rename change only the case of its name.
        return preset.GetId() != except && IsUserPresetNamed(preset, name);
    });
}

const CPreset* CPresetLibrary::SavePreset(std::wstring_view name, std::wstring_view group,
                                          std::wstring_view description, CValueDataList values) {
    CPreset preset(std::move(values));
    preset.SetName(name.empty() ? group : name);
    preset.SetGroup(group);
    preset.SetDescription(description);
    preset.SetId(NewUnusedId());

    m_presets.reserve(m_presets.size() + 1);  // nothing may fail once the file is written
    // Looked up after the reserve, which can move the presets and would invalidate the iterator.
    const auto replaced = FindPresetToReplace(preset);
    const std::wstring path =
        replaced == m_presets.end() ? ChooseFilePath(preset) : ChooseFilePath(preset, *replaced);
    if (!CPresetFile(path, m_definitions).WritePreset(preset)) return nullptr;

    if (replaced == m_presets.end()) return &m_presets.emplace_back(std::move(preset));
    *replaced = std::move(preset);
    return &*replaced;
}

bool CPresetLibrary::RenamePreset(PresetId id, std::wstring_view name) {
    const auto stored = FindUserPreset(id);
    if (stored == m_presets.end()) return false;
    if (stored->GetName() == name) return true;
    if (name.empty() || IsNameTaken(name, id)) return false;
    CPreset changed = *stored;
    changed.SetName(name);
    return Rewrite(*stored, std::move(changed));
}

bool CPresetLibrary::SetPresetDescription(PresetId id, std::wstring_view description) {
    const auto stored = FindUserPreset(id);
    if (stored == m_presets.end()) return false;
    CPreset changed = *stored;
    changed.SetDescription(description);
    return Rewrite(*stored, std::move(changed));
}

bool CPresetLibrary::DeletePreset(PresetId id) {
    const auto stored = FindUserPreset(id);
    if (stored == m_presets.end() || !RemoveFile(stored->GetPath())) return false;
    m_presets.erase(stored);
    return true;
}

std::vector<CPreset>::iterator CPresetLibrary::FindUserPreset(PresetId id) {
    return std::ranges::find_if(
        m_presets, [id](const CPreset& preset) { return preset.GetId() == id && !preset.IsBuiltIn(); });
}

// Saving under another group leaves the earlier file, so one name can be in several groups.
std::vector<CPreset>::iterator CPresetLibrary::FindPresetToReplace(const CPreset& preset) {
    const auto hasName = [&](const CPreset& other) { return IsUserPresetNamed(other, preset.GetName()); };
    // The same group comes first: with "Soft" in Skin and then in Hair, saving to Hair replaces
    // the second, and saving to a third group the first.
    const auto inSameGroup = std::ranges::find_if(m_presets, [&](const CPreset& other) {
        return hasName(other) && EqualsIgnoringCase(other.GetGroup(), preset.GetGroup());
    });
    return inSameGroup != m_presets.end() ? inSameGroup : std::ranges::find_if(m_presets, hasName);
}

PresetId CPresetLibrary::NewUnusedId() const {
    PresetId id = NewPresetId();
    while (FindPreset(id)) id = NewPresetId();
    return id;
}

// A copied file brings its original's id along. The later one gets another: the same as before a reload, so
// that it stays selected.
void CPresetLibrary::MakeIdsUnique(const std::vector<CPreset>& previous) {
    // The first preset with an id keeps it. If A.xml and B.xml both hold 1001, B gets a new id,
    // say 1050, which is not written to its file. At the next load both read 1001 again, and B
    // gets 1050 back by its path, unless another preset now has it.
    std::set<PresetId> seen;
    for (CPreset& preset : m_presets) {
        if (seen.insert(preset.GetId()).second) continue;
        const auto before = std::ranges::find(previous, preset.GetPath(), &CPreset::GetPath);
        // The replacement need not go into `seen`: FindPreset has shown that no listed preset has
        // it.
        preset.SetId(before != previous.end() && !FindPreset(before->GetId()) ? before->GetId()
                                                                              : NewUnusedId());
    }
}

// Only the preset's own file may be replaced, or one that an earlier save of it left behind.
std::wstring CPresetLibrary::ChooseFilePath(const CPreset& preset) const {
    const auto mayReplace = [&](const std::wstring& path, const PresetFileContent& content) {
        const auto livesThere = [&](const CPreset& other) { return IsSameFile(other.GetPath(), path); };
        // A preset renamed from "Soft 2" to "Soft-2" keeps its file stem, so its own file must be
        // accepted although the name in it differs.
        return livesThere(preset) ||
               (content.IsVersionOf(preset) && std::ranges::none_of(m_presets, livesThere));
    };
    return ChoosePresetPath(m_folder, preset, m_definitions, mayReplace);
}

// A preset saved again in its group keeps its file, whatever that is called.
std::wstring CPresetLibrary::ChooseFilePath(const CPreset& preset, const CPreset& replaced) const {
    const std::wstring& path = replaced.GetPath();
    if (!EndsWithIgnoringCase(path, kPresetExtension)) return ChooseFilePath(preset);
    const PresetFileContent content = CPresetFile(path, m_definitions).ReadPreset();
    if (content.state == PresetFileContent::State::Unreadable) return {};
    // The file may have been changed or removed since it was loaded, or the save may be for
    // another group; in these cases a path is chosen afresh.
    return content.IsVersionOf(preset) ? path : ChooseFilePath(preset);
}

bool CPresetLibrary::Rewrite(CPreset& stored, CPreset changed) {
    if (!CPresetFile(ChooseFilePath(changed), m_definitions).WritePreset(changed)) return false;
    // Going from "soft" to "Soft" changes the path only in case. On Windows that is the same file,
    // and removing the old path would delete what was just written.
    const bool hasMoved =
        stored.GetPath() != changed.GetPath() && !IsSameFile(stored.GetPath(), changed.GetPath());
    if (hasMoved && !RemoveFile(stored.GetPath())) {
        // With both files there, the next run would list the preset twice.
        static_cast<void>(RemoveFile(changed.GetPath()));
        return false;
    }
    stored = std::move(changed);
    return true;
}

std::vector<std::wstring> ImportVersion1Presets(CPreferences& preferences, const CValueList& definitions) {
    // With the preferences unread, the location is the default one rather than the user's, and the
    // flag could not be saved.
    if (preferences.IsOn(pref::kPresetsImported) || preferences.IsFileUnread()) return {};

    const CSettingsFolder earlierFolder = preferences.GetSettingsFolder().GetVersion1Folder();
    CPresetLibrary earlier(definitions);
    std::optional<std::vector<std::wstring>> unreadable;
    if (earlierFolder.Create()) unreadable = earlier.LoadPresets(earlierFolder.GetPath());
    // The flag stays off, so the next run tries again.
    if (!unreadable) return {};
    // Waiting for such a file would bring back, at every start, the presets that the user has deleted since.
    for (const std::wstring& path : *unreadable)
        DebugPrint("Vellumatrix: an earlier preset file could not be read and is left out: %s\r\n",
                   NarrowToAscii(path).c_str());

    // One failure clears it, yet the loop goes on: &= calls ImportPreset whatever the value is so
    // far.
    bool importedAll = true;
    for (const CPreset& preset : earlier.GetPresets()) {
        // WritePreset would refuse such a preset at every run, and the import would never count as
        // done.
        if (preset.IsStorable(definitions))
            importedAll &= ImportPreset(preset, preferences.GetPresetLocation(), definitions);
    }
    if (importedAll) {
        preferences.SetValue(pref::kPresetsImported, true);
        // Should this fail, the next run finds the presets already there.
        static_cast<void>(preferences.WritePreferences());
    }
    return std::move(*unreadable);
}

}  // namespace vx
