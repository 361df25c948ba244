/*
 * Shows the presets of one folder in a checklist and lets the user edit, delete and copy their
 * files. The dialog works on a library of its own: ShowFolder loads it and refills the tree, and
 * the buttons follow the tree's selection and checks through UpdateButtons. Renames and notes are
 * typed in the tree and come back through OnEditCommitted, whose result tells whether the edit
 * stands. Only OnOK stores the folder in the preferences, and both ways of closing end an open
 * edit before they reload the application's library.
 */
#include "dialogs/PresetManagerDialog.h"

#include "app/Application.h"
#include "dialogs/DeleteQuestion.h"
#include "dialogs/PresetChecklist.h"
#include "dialogs/PresetCopy.h"
#include "dialogs/PresetManagerImportDialog.h"
#include "model/Texts.h"
#include "platform/Files.h"
#include "toolkit/core/FolderPicker.h"
#include "toolkit/core/MessageBox.h"

namespace vx {
namespace {

CPushButton& AddButton(CFilterParamGroup& row, std::wstring_view caption, std::function<void()> action) {
    auto& button = row.Add<CPushButton>(caption, std::move(action));
    button.SetPreferredSize(64, 24);
    return button;
}

// The folder picker ends a path with a separator; the default location has none.
bool IsSameFolder(std::wstring_view a, std::wstring_view b) {
    return JoinPath(a, L"") == JoinPath(b, L"");
}

}  // namespace

// Passes the tree's notifications on to the dialog. UpdateButtons uses the tree pointer and four
// buttons, so none may arrive before BuildPresetsGroup has set them.
class CPresetManagerDialog::CPresetManagerCheckboxTreeControl final : public CPresetChecklist {
public:
    CPresetManagerCheckboxTreeControl(CGenericControl* parent, CPresetManagerDialog& manager)
        : CPresetChecklist(parent, manager.m_presets), m_manager(manager) {}

private:
    void OnSelectionChanged(bool) override { m_manager.UpdateButtons(); }
    void OnCheckChanged() override { m_manager.UpdateButtons(); }

    bool OnEditCommitted(TreeItem& item, TreeField field) override {
        const CPreset* preset = GetSelectedPreset();
        // A group can be selected too and has no file of its own, so there is nothing to write.
        if (!preset) return true;
        return field == TreeField::Caption ? m_manager.Rename(*preset, item.caption)
                                           : m_manager.SetNotes(*preset, item.secondText);
    }

    CPresetManagerDialog& m_manager;
};

CPresetManagerDialog::CPresetManagerDialog(CApplication& application)
    : CSecondaryDialog(application.GetPreferences(), {400, 480}),
      m_application(application),
      m_presets(application.GetSession().GetValueList()) {}

// ---- The window

void CPresetManagerDialog::BuildContent() {
    CFilterParamGroup& frame = AddFrameGroup().SetAlwaysPadded();
    frame.AddBlank(10);
    BuildLocationGroup(frame);
    frame.AddBlank(20);
    BuildPresetsGroup(frame);
    AddOKButton();
    AddCancelButton();
}

void CPresetManagerDialog::BuildLocationGroup(CFilterParamGroup& frame) {
    CFilterParamGroup& group = frame.AddGroup(text::kPresetLocation).SetCaptionStyle(CaptionStyle::LightBar);
    group.SetLeadingSpace(6);
    m_folderLabel = &group.AddLabel({});
    m_folderLabel->SetHeight(48).SetMargin(5);

    CFilterParamGroup& row = group.AddRow();
    row.SetMargin(5);
    AddButton(row, text::kBrowseLocation, [this] { Browse(); });
    // Only the view changes: the preference keeps its folder until OK.
    AddButton(row, text::kResetToDefault, [this] { ShowFolder(GetPreferences().GetDefaultPresetFolder()); });
}

void CPresetManagerDialog::BuildPresetsGroup(CFilterParamGroup& frame) {
    CFilterParamGroup& group = frame.AddGroup(text::kPresetListTitle);
    group.SetCaptionStyle(CaptionStyle::LightBar).SetPadding(2);
    m_tree = &group.Add<CPresetManagerCheckboxTreeControl>(*this);
    m_tree->SetPreferredSize(350, 195).SetMargin(0);

    frame.AddBlank(4);
    CFilterParamGroup& row = frame.AddRow();
    m_renameButton =
        &AddButton(row, text::kRenamePresetButton, [this] { m_tree->BeginRename(TreeField::Caption); });
    m_notesButton =
        &AddButton(row, text::kPresetNotes, [this] { m_tree->BeginRename(TreeField::SecondText); });
    m_deleteButton = &AddButton(row, text::kDeletePresetButton, [this] { Delete(); });
    AddButton(row, text::kImportButton, [this] { Import(); });
    m_exportButton = &AddButton(row, text::kExportButton, [this] { Export(); });
}

void CPresetManagerDialog::OnCreate(bool update) {
    CSecondaryDialog::OnCreate(update);
    // Needs the label and the tree, which are null until BuildContent has run.
    ShowFolder(GetPreferences().GetPresetLocation());
}

void CPresetManagerDialog::EnableChildren(bool enabled) {
    CSecondaryDialog::EnableChildren(enabled);
    // Enabling all children would also enable buttons that have nothing to act on, so their own
    // rule is applied again.
    if (enabled) UpdateButtons();
}

void CPresetManagerDialog::UpdateButtons() {
    const bool selected = m_tree->GetSelectedPreset() != nullptr;
    const bool checked = m_tree->HasCheckedPreset();
    m_renameButton->Enable(selected);
    m_notesButton->Enable(selected);
    // With one preset selected and none checked, Delete is enabled and Export is not: only Delete
    // falls back on the selection.
    m_deleteButton->Enable(selected || checked);
    m_exportButton->Enable(checked);
}

void CPresetManagerDialog::ShowFolder(std::wstring folder) {
    m_presets.LoadPresets(std::move(folder));
    // `folder` has been moved from, so the path is read back from the library.
    m_folderLabel->SetCaption(m_presets.GetFolder());
    FillTree();
}

void CPresetManagerDialog::FillTree() {
    m_tree->Fill();
    // Filling drops the selection and the checks, so the buttons must be brought in line.
    UpdateButtons();
}

// ---- The buttons

void CPresetManagerDialog::Browse() {
    std::wstring folder = m_presets.GetFolder();
    if (PickFolder(folder, *this, text::kPresetLocation)) ShowFolder(std::move(folder));
}

bool CPresetManagerDialog::Rename(const CPreset& preset, const std::wstring& name) {
    // Comes first, so that an edit that changes nothing is accepted without writing the file.
    if (name == preset.GetName()) return true;
    if (name.empty()) {
        ShowInformation(*this, text::kPresetNameEmpty);
    } else if (m_presets.IsNameTaken(name, preset.GetId())) {
        ShowInformation(*this, text::kPresetNameTaken);
    } else if (m_presets.RenamePreset(preset.GetId(), name)) {
        return true;
    } else {
        ShowFailure(*this, text::kPresetNotRewritten + preset.GetPath());
    }
    return false;
}

bool CPresetManagerDialog::SetNotes(const CPreset& preset, const std::wstring& notes) {
    if (m_presets.SetPresetDescription(preset.GetId(), notes)) return true;
    ShowFailure(*this, text::kPresetNotRewritten + preset.GetPath());
    return false;
}

// The checked presets or, without any, the selected one.
void CPresetManagerDialog::Delete() {
    // With two presets checked and a third selected, the two are deleted and the third stays.
    if (const std::vector<CPreset> checked = m_tree->GetCheckedPresets(); !checked.empty()) {
        if (AskYesOrNo(*this, GetDeleteCheckedQuestion(checked))) DeletePresets(checked);
    } else if (const CPreset* selected = m_tree->GetSelectedPreset()) {
        if (AskYesOrNo(*this, GetDeleteSelectedQuestion(*selected))) DeletePresets({*selected});
    }
}

// Works on copies, since the library loses entries while the loop runs. A failure does not stop
// it: the paths left over are gathered, one per line, for a single message after the tree shows
// what remains.
void CPresetManagerDialog::DeletePresets(const std::vector<CPreset>& presets) {
    std::wstring remaining;
    for (const CPreset& preset : presets) {
        if (!m_presets.DeletePreset(preset.GetId())) remaining += L'\n' + preset.GetPath();
    }
    FillTree();
    if (!remaining.empty()) ShowFailure(*this, text::kPresetsNotDeleted + remaining);
}

void CPresetManagerDialog::Import() {
    std::wstring source;
    if (!PickFolder(source, *this, text::kImportPath)) return;

    // Declared before the import dialog, which keeps a reference to it.
    CPresetLibrary offered(m_application.GetSession().GetValueList());
    offered.LoadPresets(std::move(source));
    CPresetManagerImportDialog dialog(GetPreferences(), offered);
    if (dialog.DoModal(this, text::kImportTitle))
        CopyPresets(dialog.GetCheckedPresets(), m_presets.GetFolder());
    // Reads the copied files in. It runs after Cancel as well, and the refilled tree has lost its
    // checks.
    ShowFolder(m_presets.GetFolder());
}

void CPresetManagerDialog::Export() {
    std::wstring target;
    if (PickFolder(target, *this, text::kExportPath)) CopyPresets(m_tree->GetCheckedPresets(), target);
}

void CPresetManagerDialog::CopyPresets(const std::vector<CPreset>& presets, const std::wstring& folder) {
    const int count = CopyPresetFiles(presets, folder, m_application.GetSession().GetValueList(),
                                      [this] { return AskYesOrNo(*this, text::kOverwriteQuestion); });
    ShowInformation(*this, GetCopyReport(count));
}

// ---- Closing. An edit must end first: left open, it would be committed as the window goes.

bool CPresetManagerDialog::OnOK() {
    m_tree->EndRename(false);
    // A refused edit, such as an empty name, is still open here; the dialog then stays open with
    // it.
    if (m_tree->IsRenaming()) return false;

    const bool hasMoved = !IsSameFolder(m_presets.GetFolder(), GetPreferences().GetPresetLocation());
    if (hasMoved && !StoreLocation()) return false;
    const PresetId selected = m_application.GetSession().GetValueList().GetValue(param::kSettings);
    // Points into the library that LoadPresets is about to refill, so what is needed of it is
    // noted first.
    const CPreset* before = m_application.GetPresets().FindPreset(selected);
    const bool wasListed = before != nullptr;
    const bool wasBuiltIn = before && before->IsBuiltIn();
    m_application.LoadPresets();
    // A preset of the user's stays behind in the old folder; one that was deleted is gone.
    const bool isGone = wasListed && !m_application.GetPresets().FindPreset(selected);
    // Same folder, preset still listed: the selection stays. New folder, built-in preset still
    // listed: it stays as well. An id that was not listed even before is replaced after a move but
    // never counts as gone.
    if ((hasMoved && !wasBuiltIn) || isGone) SelectDefaultPreset();
    return CSecondaryDialog::OnOK();
}

bool CPresetManagerDialog::OnCancel(bool fromCloseBox) {
    // Unlike in OnOK, the open edit is dropped, not committed.
    m_tree->EndRename(true);
    m_application.LoadPresets();
    return CSecondaryDialog::OnCancel(fromCloseBox);
}

bool CPresetManagerDialog::StoreLocation() {
    CPreferences& preferences = GetPreferences();
    std::wstring previous = preferences.GetPresetLocation();
    preferences.SetPresetLocation(m_presets.GetFolder());
    if (StorePreferences()) return true;
    // Puts the old folder back in memory, so that the next OK sees the move again and retries the
    // write.
    preferences.SetPresetLocation(std::move(previous));
    return false;
}

void CPresetManagerDialog::SelectDefaultPreset() {
    m_application.ApplyPreset(preset::kDefault);
    m_application.GetSession().GetValueList().SetValue(param::kSettings, preset::kDefault);
}

}  // namespace vx
