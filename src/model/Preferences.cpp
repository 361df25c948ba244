/*
 * Wraps the value list's own text and the preset folder in one document, where an empty folder
 * element stands for the default, and passes it to and from the settings folder.
 */
#include "model/Preferences.h"

#include "model/Rdf.h"
#include "platform/Files.h"

namespace vx {
namespace {

constexpr std::wstring_view kLocationElement = L"hgs:PresetLocation";

}  // namespace

// The location is read from the member, not the parameter, which has been moved from by then; this
// relies on m_settingsFolder being declared first.
CPreferences::CPreferences(CSettingsFolder settingsFolder)
    : m_settingsFolder(std::move(settingsFolder)), m_presetLocation(m_settingsFolder.GetPath()) {}

std::wstring CPreferences::GetFilePath() const {
    return JoinPath(m_settingsFolder.GetPath(), kPreferencesFileName);
}

std::wstring CPreferences::Save() const {
    std::wstring text = RdfOpenDocument(L"prefs");
    // The default is left empty, so that it follows the user's profile to another computer.
    const bool isDefault = m_presetLocation == GetDefaultPresetFolder();
    RdfTextElement(text, kLocationElement, isDefault ? std::wstring_view() : m_presetLocation);
    CValueList::Save(text);
    RdfCloseDocument(text);
    return text;
}

void CPreferences::Load(std::wstring_view text) {
    CValueList::Load(text);
    if (auto location = RdfGetTextElement(text, kLocationElement)) m_presetLocation = std::move(*location);
    if (m_presetLocation.empty()) ResetPresetLocation();
}

bool CPreferences::ReadPreferences() {
    ResetPresetLocation();
    const std::optional<std::wstring> text = m_settingsFolder.Read(kPreferencesFileName);
    if (text) Load(*text);
    // A missing file leaves this false, so the first write can create it. A path that is taken but
    // gave no text sets it, and the next read decides afresh.
    m_isFileUnread = !text && !IsPathFree(GetFilePath());
    return text.has_value();
}

bool CPreferences::WritePreferences() const {
    return !m_isFileUnread && m_settingsFolder.Write(kPreferencesFileName, Save());
}

}  // namespace vx
