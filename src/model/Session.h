#pragma once

#include <list>
#include <string>
#include <string_view>

#include "model/History.h"
#include "model/ParameterIds.h"
#include "model/Preset.h"
#include "model/ValueList.h"

namespace vx {

class CPresetLibrary;
class CSettingsFolder;

// The values and the history of one preview tab, as they were when the tab was left.
class CPreview : public CValueDataList {
public:
    CPreview(int id, const CValueList& live, CHistory history)
        : CValueDataList(live), m_id(id), m_history(std::move(history)) {}

    // Above 0, and never used twice in a run.
    int GetId() const { return m_id; }

    CHistory& GetHistory() { return m_history; }

private:
    int m_id;
    CHistory m_history;
};

// The editing state of one run. Host's thread only: workers get copies.
class CSession {
public:
    // The parameters with their live values. Empty until DefineParameters has filled it.
    CValueList& GetValueList() { return m_values; }
    const CValueList& GetValueList() const { return m_values; }

    // What the run started with, and the window's reset goes back to.
    const CValueDataList& GetInitialValues() const { return m_initialValues; }
    void StoreInitialValues() { m_initialValues.AssignFromDefinitions(m_values); }

    // That of the tab being shown.
    CHistory& GetHistory() { return m_history; }
    const CHistory& GetHistory() const { return m_history; }

    // A preview stays at its address until it is deleted.
    std::list<CPreview>& GetPreviews() { return m_previews; }
    // From the live values and history.
    CPreview& CreatePreview();
    // Null, and below false, when no preview has the id.
    CPreview* FindPreview(int id);
    bool StorePreview(int id);
    bool RestorePreview(int id);
    bool DeletePreview(int id);

    // Changes only the values that the preset holds; the application applies the mask status afterwards.
    // False when the library has no such preset.
    bool ApplyPreset(const CPresetLibrary& library, PresetId id);

    [[nodiscard]] bool SaveLastUsed(const CSettingsFolder& folder) const;
    // Also selects the preset that was selected then or, when that is gone, the library's first.
    void LoadLastUsed(const CSettingsFolder& folder, const CPresetLibrary& library);

    // The live values as the bytes that a recorded action carries.
    std::string SaveScriptText() const;
    // Takes the values found, and selects the preset that the text names: none when it holds no values.
    void LoadScriptText(std::string_view bytes);

private:
    CValueList m_values;
    CValueDataList m_initialValues;
    CHistory m_history;
    std::list<CPreview> m_previews;
    int m_lastPreviewId = 0;
};

}  // namespace vx
