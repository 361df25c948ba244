/*
 * Reads and writes single preset files, lists those of a folder and finds a file name for a
 * preset. A path that is read counts as missing, unreadable or read, the last also when it holds
 * no preset. ChoosePresetPath relies on that difference: it takes a missing path, gives up at an
 * unreadable one and lets its caller decide about the rest.
 */
#include "model/PresetFile.h"

#include <algorithm>

#include "model/SettingsFolder.h"
#include "model/Strings.h"
#include "platform/Files.h"

namespace vx {
namespace {

constexpr std::wstring_view kOlderLastUsedFileName = L"Last Used.hgs";

bool IsPresetFileName(std::wstring_view name) {
    if (name == kLastUsedFileName || name == kOlderLastUsedFileName) return false;
    return EndsWithIgnoringCase(name, kPresetExtension) || EndsWithIgnoringCase(name, kOlderPresetExtension);
}

bool IsLetterOrDigit(wchar_t c) {
    return IsDigit(c) || (L'A' <= c && c <= L'Z') || (L'a' <= c && c <= L'z');
}

// The path without its number and extension, cut where Windows would refuse it as too long.
std::wstring GetPathStem(const std::wstring& folder, const CPreset& preset) {
    // 259 characters less the 8 of "_999.xml" leave 251, so a stem cut there still has room for a
    // three-digit number.
    constexpr std::size_t kMaxStemLength = 259 - std::wstring_view(L"_999.xml").size();

    const std::wstring stem = JoinPath(folder, GetFileStem(preset));
    // When the folder alone reaches the limit, a cut would fall inside it and lead to another
    // place, so the stem stays whole.
    return GetFolderOfPath(stem).size() < kMaxStemLength ? stem.substr(0, kMaxStemLength) : stem;
}

}  // namespace

bool PresetFileContent::IsVersionOf(const CPreset& other) const {
    return preset && EqualsIgnoringCase(preset->GetName(), other.GetName()) &&
           EqualsIgnoringCase(preset->GetGroup(), other.GetGroup());
}

PresetFileContent CPresetFile::ReadPreset() const {
    using State = PresetFileContent::State;
    const std::optional<std::wstring> text = Read();
    if (!text) return {IsPathFree(GetPath()) ? State::Missing : State::Unreadable};
    CPreset preset;
    // Must come before Load, which may take the id from the path.
    preset.SetPath(GetPath());
    if (!preset.Load(*text, m_definitions)) return {State::Read};
    return {State::Read, std::move(preset)};
}

bool CPresetFile::WritePreset(CPreset& preset) const {
    // Copied before the write, so that afterwards only a move is left, which cannot fail.
    std::wstring path = GetPath();
    if (!preset.IsStorable(m_definitions) || !Write(preset.Save(m_definitions, ValueFeature::Preset)))
        return false;
    preset.SetPath(std::move(path));
    return true;
}

std::optional<std::vector<std::wstring>> ListPresetFiles(const std::wstring& folder) {
    const std::optional<std::vector<std::wstring>> names = ListFileNames(folder);
    if (!names) return std::nullopt;
    std::vector<std::wstring> paths;
    for (const std::wstring& name : *names) {
        if (IsPresetFileName(name)) paths.push_back(JoinPath(folder, name));
    }
    // The order decides which of two files with the same id keeps it in
    // CPresetLibrary::LoadPresets.
    std::ranges::sort(paths, {}, ToLower);
    return paths;
}

std::wstring GetFileStem(const CPreset& preset) {
    std::wstring stem = preset.GetGroup() + L'_' + preset.GetName();
    std::ranges::replace_if(stem, std::not_fn(IsLetterOrDigit), L'_');
    return stem;
}

std::wstring ChoosePresetPath(
    const std::wstring& folder, const CPreset& preset, const CValueList& definitions,
    const std::function<bool(const std::wstring& path, const PresetFileContent&)>& mayReplace) {
    if (folder.empty()) return {};
    const std::wstring stem = GetPathStem(folder, preset);
    // With "Skin_Soft.xml" and "Skin_Soft_2.xml" there and both refused, the third round tries
    // "Skin_Soft_3.xml".
    for (int number = 1;; ++number) {
        std::wstring path = number == 1 ? stem : stem + L'_' + std::to_wstring(number);
        path += kPresetExtension;
        const PresetFileContent content = CPresetFile(path, definitions).ReadPreset();
        if (content.state == PresetFileContent::State::Unreadable) return {};
        if (content.state == PresetFileContent::State::Missing || mayReplace(path, content)) return path;
    }
}

}  // namespace vx
