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
    constexpr std::size_t kMaxStemLength = 259 - std::wstring_view(L"_999.xml").size();

    const std::wstring stem = JoinPath(folder, GetFileStem(preset));
    return GetFolderOfPath(stem).size() < kMaxStemLength ? stem.substr(0, kMaxStemLength) : stem;
}

}  // namespace

std::optional<CPreset> CPresetFile::ReadPreset() const {
    const std::optional<std::wstring> text = Read();
    CPreset preset;
    preset.SetPath(GetPath());
    if (!text || !preset.Load(*text, m_definitions)) return std::nullopt;
    return preset;
}

bool CPresetFile::WritePreset(CPreset& preset) const {
    std::wstring path = GetPath();
    if (path.empty() || !Write(preset.Save(m_definitions, ValueFeature::Preset))) return false;
    preset.SetPath(std::move(path));
    return true;
}

bool CPresetFile::HoldsVersionOf(const CPreset& preset) const {
    const std::optional<CPreset> stored = ReadPreset();
    return stored && EqualsIgnoringCase(stored->GetName(), preset.GetName()) &&
           EqualsIgnoringCase(stored->GetGroup(), preset.GetGroup());
}

std::vector<std::wstring> ListPresetFiles(const std::wstring& folder) {
    std::vector<std::wstring> paths;
    for (const std::wstring& name : ListFileNames(folder)) {
        if (IsPresetFileName(name)) paths.push_back(JoinPath(folder, name));
    }
    std::ranges::sort(paths, {}, ToLower);
    return paths;
}

std::wstring GetFileStem(const CPreset& preset) {
    std::wstring stem = preset.GetGroup() + L'_' + preset.GetName();
    std::ranges::replace_if(stem, std::not_fn(IsLetterOrDigit), L'_');
    return stem;
}

std::wstring ChoosePresetPath(const std::wstring& folder, const CPreset& preset,
                              const std::function<bool(const std::wstring& path)>& mayReplace) {
    if (folder.empty()) return {};
    const std::wstring stem = GetPathStem(folder, preset);
    for (int number = 1;; ++number) {
        std::wstring path = number == 1 ? stem : stem + L'_' + std::to_wstring(number);
        path += kPresetExtension;
        if (!PathExists(path) || mayReplace(path)) return path;
    }
}

}  // namespace vx
