/*
 * Keeps the live values and history of a run and copies them to and from previews, presets, the
 * last-used file and script text. Texts are read into a CPreset first and then assigned to the
 * live list by id. That list has to be defined before anything is loaded, since it is also what
 * the texts are read against.
 */
#include "model/Session.h"

#include <algorithm>

#include "model/PresetLibrary.h"
#include "model/SettingsFolder.h"
#include "model/Strings.h"

namespace vx {

CPreview& CSession::CreatePreview() {
    // Counting up before use makes the first id 1, and deleting a preview does not free its
    // number.
    return m_previews.emplace_back(++m_lastPreviewId, m_values, m_history);
}

CPreview* CSession::FindPreview(int id) {
    const auto found = std::ranges::find(m_previews, id, &CPreview::GetId);
    return found == m_previews.end() ? nullptr : &*found;
}

bool CSession::StorePreview(int id) {
    CPreview* preview = FindPreview(id);
    if (!preview) return false;
    preview->GetHistory().AssignSteps(m_history);
    preview->AssignFromDefinitions(m_values);
    return true;
}

bool CSession::RestorePreview(int id) {
    CPreview* preview = FindPreview(id);
    // Leaving here keeps the live state untouched when the id is unknown.
    if (!preview) return false;
    m_history.AssignSteps(preview->GetHistory());
    m_values.AssignValuesById(*preview);
    return true;
}

bool CSession::DeletePreview(int id) {
    return m_previews.remove_if([id](const CPreview& preview) { return preview.GetId() == id; }) > 0;
}

bool CSession::ApplyPreset(const CPresetLibrary& library, PresetId id) {
    const CPreset* preset = library.FindPreset(id);
    if (!preset) return false;
    m_values.AssignValuesById(*preset);
    return true;
}

bool CSession::SaveLastUsed(const CSettingsFolder& folder) const {
    CValueDataList values;
    for (const CValue& value : m_values) {
        // The selected preset is kept whatever its level.
        if (value.GetLevel() == ValueLevel::Parameter || value.GetId() == param::kSettings) values.Add(value);
    }
    return folder.Write(kLastUsedFileName, CPreset(std::move(values)).Save(m_values, ValueFeature::LastUsed));
}

void CSession::LoadLastUsed(const CSettingsFolder& folder, const CPresetLibrary& library) {
    const std::vector<CPreset>& presets = library.GetPresets();
    // This default stands when the file is missing or holds no values.
    if (!presets.empty()) m_values.SetValue(param::kSettings, presets.front().GetId());

    CPreset lastUsed;
    if (const auto text = folder.Read(kLastUsedFileName)) lastUsed.Load(*text, m_values);
    // Without a document there is no id to look up: a preset of the user's may well have the 0 of none.
    if (lastUsed.empty()) return;
    // This comes before the final selection, because the saved values may include param::kSettings
    // and name a preset that is gone.
    m_values.AssignValuesById(lastUsed);

    if (library.FindPreset(lastUsed.GetId())) {
        m_values.SetValue(param::kSettings, lastUsed.GetId());
    } else if (!presets.empty()) {
        m_values.SetValue(param::kSettings, presets.front().GetId());
    }
}

std::string CSession::SaveScriptText() const {
    return NarrowToBytes(CPreset(CValueDataList(m_values)).Save(m_values, ValueFeature::Script));
}

void CSession::LoadScriptText(std::string_view bytes) {
    CPreset recorded;
    recorded.Load(WidenBytes(bytes), m_values);
    m_values.AssignValuesById(recorded);
    // Set even when nothing was read, unlike in LoadLastUsed, which returns early.
    m_values.SetValue(param::kSettings, recorded.GetId());
}

}  // namespace vx
