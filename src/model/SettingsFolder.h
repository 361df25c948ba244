#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

inline constexpr std::wstring_view kPreferencesFileName = L"Preferences.xml";
inline constexpr std::wstring_view kLastUsedFileName = L"LastUsed.xml";

// The folder that holds the preferences, the last-used settings and, by default, the presets.
class CSettingsFolder {
public:
    // `userRoot` is GetUserDataFolder(), or a test's own folder. With an empty one nothing is ever stored.
    explicit CSettingsFolder(std::wstring userRoot);

    // Where the earlier version kept this user's settings.
    CSettingsFolder GetVersion1Folder() const;

    // Whether or not it exists yet; empty without a root.
    std::wstring GetPath() const;
    // Makes every level that is missing.
    bool Create() const;

    // A text file in the folder. Both make the folder first.
    std::optional<std::wstring> Read(std::wstring_view fileName) const;
    [[nodiscard]] bool Write(std::wstring_view fileName, std::wstring_view text) const;

private:
    std::wstring m_userRoot;
    std::array<std::wstring_view, 4> m_levels;
};

}  // namespace vx
