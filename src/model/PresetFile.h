#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GenericFile.h"
#include "model/Preset.h"

namespace vx {

// What a path was found to hold.
struct PresetFileContent {
    enum class State { Missing, Unreadable, Read };

    State state = State::Missing;
    std::optional<CPreset> preset;  // nothing also when the file has no name or no known value in it

    // True for a preset of the same name and group, in any case.
    bool IsVersionOf(const CPreset& other) const;
};

// The file of one of the user's presets.
class CPresetFile : private CGenericFile {
public:
    CPresetFile(std::wstring path, const CValueList& definitions)
        : CGenericFile(std::move(path)), m_definitions(definitions) {}

    PresetFileContent ReadPreset() const;
    // When it succeeds, the preset's path becomes this file's. Refuses one that is not storable.
    [[nodiscard]] bool WritePreset(CPreset& preset) const;

private:
    const CValueList& m_definitions;
};

// The paths of the folder's files that may be presets, sorted without regard to case. Nothing when the folder
// cannot be read.
std::optional<std::vector<std::wstring>> ListPresetFiles(const std::wstring& folder);

// Group_Name, with "_" for all but ASCII letters and digits. That gives many presets the same.
std::wstring GetFileStem(const CPreset& preset);

// The stem and ".xml" in `folder`, with a number added until the path is free or `mayReplace` accepts the
// file there. Empty when `folder` is, or when a file on the way cannot be read: it may be the one to replace.
std::wstring ChoosePresetPath(
    const std::wstring& folder, const CPreset& preset, const CValueList& definitions,
    const std::function<bool(const std::wstring& path, const PresetFileContent&)>& mayReplace);

}  // namespace vx
