#pragma once

#include <string>
#include <vector>

#include "dialogs/SecondaryDialog.h"
#include "model/PresetLibrary.h"

namespace vx {

class CApplication;

// Chooses the folder of the user's presets, and renames, annotates, deletes, imports and exports them. Run it
// with the title text::kPresetManagerTitle.
//
// Changes to files are made at once and outlast Cancel, so the application's library is loaded again however
// the dialog ends. OK on another folder also replaces a selected preset of the user's by the default preset,
// and so does OK after the selected preset was deleted: the live values may have changed.
class CPresetManagerDialog final : public CSecondaryDialog {
public:
    explicit CPresetManagerDialog(CApplication& application);

    void OnCreate(bool update) override;
    void EnableChildren(bool enabled) override;

private:
    class CPresetManagerCheckboxTreeControl;

    void BuildContent() override;
    bool OnOK() override;
    bool OnCancel(bool fromCloseBox) override;

    void BuildLocationGroup(CFilterParamGroup& frame);
    void BuildPresetsGroup(CFilterParamGroup& frame);
    void UpdateButtons();
    void ShowFolder(std::wstring folder);
    void FillTree();

    void Browse();
    bool Rename(const CPreset& preset, const std::wstring& name);
    bool SetNotes(const CPreset& preset, const std::wstring& notes);
    void Delete();
    void DeletePresets(const std::vector<CPreset>& presets);
    void Import();
    void Export();
    void CopyPresets(const std::vector<CPreset>& presets, const std::wstring& folder);
    bool StoreLocation();
    void SelectDefaultPreset();

    CApplication& m_application;
    // Those of the folder shown. The application knows nothing of that folder until OK.
    CPresetLibrary m_presets;

    CFilterLabel* m_folderLabel = nullptr;
    CPresetManagerCheckboxTreeControl* m_tree = nullptr;
    CPushButton* m_renameButton = nullptr;
    CPushButton* m_notesButton = nullptr;
    CPushButton* m_deleteButton = nullptr;
    CPushButton* m_exportButton = nullptr;
};

}  // namespace vx
