/*
 * Shows how an update check stands, with labels and one button whose task depends on the state.
 * BuildContent creates the controls without their changing texts, and RefreshTexts fills these in
 * from m_status, on creation and at each SetStatus while the window exists. The checkbox works on
 * m_checksAutomatically, a copy of the preference, so the preference itself changes only in OnOK.
 */
#include "dialogs/update/UpdateDialog.h"

#include <utility>

#include "dialogs/update/UpdateServer.h"
#include "model/Preferences.h"
#include "model/Texts.h"
#include "toolkit/core/Shell.h"

namespace vx {
namespace {

using enum UpdateCheckState;

std::wstring DescribeState(UpdateCheckState state) {
    switch (state) {
    case Failed: return text::kUpdateFailed;
    case Checking: return text::kUpdateChecking;
    case UpToDate: return std::wstring(text::kUpdateNone) + text::kPluginName;
    case UpdateAvailable: return std::wstring(text::kUpdateAvailable) + text::kPluginName;
    case NotChecked: break;
    }
    // NotChecked leaves the switch to end here, so a value outside the enumeration gets an answer
    // too.
    return text::kUpdateNotChecked;
}

// In line with the group's title and with the controls in its rows.
CFilterLabel& AddLine(CFilterParamGroup& group, std::wstring_view line = {}) {
    CFilterLabel& label = group.AddLabel(line);
    label.SetHorzAlign(Align::FillInset).SetLeftInset(10);
    return label;
}

}  // namespace

CUpdateDialog::CUpdateDialog(CPreferences& preferences, std::function<void()> checkNow)
    : CSecondaryDialog(preferences, {400, 310}), m_checkNow(std::move(checkNow)) {}

void CUpdateDialog::BuildContent() {
    m_checksAutomatically = GetPreferences().GetValue(pref::kCheckForUpdates);

    CFilterParamGroup& frame = AddFrameGroup();
    frame.AddBlank(15);
    BuildInformation(frame.AddGroup(text::kUpdateInformation));
    frame.AddBlank(15);

    CFilterParamGroup& configuration = frame.AddGroup(text::kUpdateConfiguration);
    configuration.AddBlank(5);
    configuration.AddRow().AddCheckbox(text::kUpdateAutomatically, m_checksAutomatically).SetWidth(220);

    AddOKButton();
    AddCancelButton();
}

void CUpdateDialog::BuildInformation(CFilterParamGroup& group) {
    group.AddBlank(5);
    // Left empty, like the new version's label and the button below, until RefreshTexts knows the
    // state.
    m_statusLabel = &AddLine(group);
    group.AddBlank(5);
    AddLine(group, text::kCurrentVersion + FormatVersion(GetProductVersion()));
    m_newVersionLabel = &AddLine(group);
    group.AddBlank(5);
    m_button = &group.AddRow().Add<CPushButton>(std::wstring_view(), [this] { OnButtonClick(); });
    m_button->SetPreferredSize(120, 24);
    group.AddBlank(5);
}

void CUpdateDialog::OnCreate(bool update) {
    CSecondaryDialog::OnCreate(update);
    RefreshTexts();
}

void CUpdateDialog::SetStatus(const UpdateStatus& status) {
    m_status = status;
    // A closed dialog only keeps the status. OnCreate shows it at the next opening.
    if (HasWindow()) RefreshTexts();
}

void CUpdateDialog::RefreshTexts() {
    const bool hasUpdate = m_status.state == UpdateAvailable;
    m_statusLabel->SetCaption(DescribeState(m_status.state));
    m_newVersionLabel->SetCaption(hasUpdate ? text::kNewVersion + FormatVersion(m_status.newest) : L"");
    m_button->SetCaption(hasUpdate ? text::kDownload : text::kCheckNow);
    // Hidden while a check runs, after it has failed and when nothing newer was found.
    // OnButtonClick therefore has only the two remaining states to tell apart.
    m_button->Show(hasUpdate || m_status.state == NotChecked);
    Invalidate();
}

void CUpdateDialog::OnButtonClick() {
    if (m_status.state == NotChecked)
        m_checkNow();
    else if (m_status.state == UpdateAvailable)
        OpenURL(GetUpdateServer().downloadPage);
}

// The new value has to be in the preferences before StorePreferences is called. If that fails, the
// old value is put back and the base class's OnOK is not reached, so the preferences in memory do
// not keep a choice that was not saved.
bool CUpdateDialog::OnOK() {
    CPreferences& preferences = GetPreferences();
    const int previous = preferences.GetValue(pref::kCheckForUpdates);
    preferences.SetValue(pref::kCheckForUpdates, m_checksAutomatically);
    if (StorePreferences()) return CSecondaryDialog::OnOK();
    preferences.SetValue(pref::kCheckForUpdates, previous);
    return false;
}

}  // namespace vx
