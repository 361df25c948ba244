#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vx {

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

private:
    std::wstring m_userRoot;
    std::array<std::wstring_view, 4> m_levels;
};

}  // namespace vx
