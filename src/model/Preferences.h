#pragma once

#include <string>
#include <string_view>

#include "model/PreferenceIds.h"
#include "model/SettingsFolder.h"
#include "model/ValueList.h"

namespace vx {

// The user's preferences and the place of their presets, kept in Preferences.xml. Empty until
// DefinePreferences has filled it.
class CPreferences : public CValueList {
public:
    explicit CPreferences(CSettingsFolder settingsFolder);

    const CSettingsFolder& GetSettingsFolder() const { return m_settingsFolder; }
    std::wstring GetFilePath() const;
    std::wstring GetDefaultPresetFolder() const { return m_settingsFolder.GetPath(); }

    // Any later save stores it, so set only what the user has confirmed. To look at another folder, load it
    // into a CPresetLibrary of its own.
    void SetPresetLocation(std::wstring folder) { m_presetLocation = std::move(folder); }
    const std::wstring& GetPresetLocation() const { return m_presetLocation; }
    void ResetPresetLocation() { m_presetLocation = GetDefaultPresetFolder(); }

    // The whole document.
    std::wstring Save() const;
    void Load(std::wstring_view text);

    // Without a readable file: false, the values stay and the location is the default one.
    bool ReadPreferences();
    // The file is there but could not be read. Writing then fails: it would put the defaults over the user's
    // choices, the place of their presets among them.
    bool IsFileUnread() const { return m_isFileUnread; }
    [[nodiscard]] bool WritePreferences() const;

private:
    CSettingsFolder m_settingsFolder;
    std::wstring m_presetLocation;
    bool m_isFileUnread = false;
};

}  // namespace vx
