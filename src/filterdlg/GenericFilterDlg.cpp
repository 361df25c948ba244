/*
 * Runs the filter's main window: it restores and stores the window's state, carries values from
 * the controls to the preview and the history, and dispatches commands. Edits end in
 * OnValueChanged, which shares the live values and records a step if they differ. Values that come
 * from the history go through ShowLoadedValues, which accepts them first so that they add no step.
 * The preview panel must have been added before either of these runs, and it gets each command
 * before the dialog does.
 */
#include "filterdlg/GenericFilterDlg.h"

#include "app/Application.h"
#include "dialogs/BracketingDialog.h"
#include "filterdlg/Shortcuts.h"
#include "filterdlg/panels/PreviewPanel.h"
#include "model/Texts.h"
#include "toolkit/params/FilterSlider.h"

namespace vx {

CGenericFilterDlg::CGenericFilterDlg(CApplication& application)
    : CFormDialog(application.GetPreferences()),
      m_application(application),
      m_session(application.GetSession()),
      m_changes(m_session) {}

// ---- Opening and closing

CPreviewPanel& CGenericFilterDlg::AddPreviewPanel(CPickListener& pickListener) {
    m_preview =
        &GetRootGroup().Add<CPreviewPanel>(m_application, pickListener, [this] { ShowLoadedValues(); });
    return *m_preview;
}

void CGenericFilterDlg::AddButtons() {
    AddOKButton();
    m_cancelButton = &AddCancelButton();
}

void CGenericFilterDlg::Init() {
    RestoreWindowSize();
    CFormDialog::Init();
    LayoutContent();
    ShowLoadedValues();
    // Comes after ShowLoadedValues, whose enabling rules may adjust values, so the history starts
    // from the values as adjusted.
    m_session.GetHistory().SetBaseValues(m_changes.GetValues());
}

void CGenericFilterDlg::OnWindowCreated() {
    CImageView& view = m_preview->GetView();
    view.SetZoom(view.GetBestFitZoom());
    view.SetImageReady();
    SetFocus();
}

void CGenericFilterDlg::RestoreWindowSize() {
    const CValue& width = *GetPreferences().FindValue(pref::kWindowWidth);
    const CValue& height = *GetPreferences().FindValue(pref::kWindowHeight);
    // The lower limits of the two stored preferences also serve as the window's minimum size.
    SetMinimumSize({width.GetMin(), height.GetMin()});
    SetSize(width.GetValue(), height.GetValue());
    SetStartMaximized(GetPreferences().IsOn(pref::kWindowMaximized));
}

void CGenericFilterDlg::StoreWindowState() {
    CPreferences& preferences = GetPreferences();
    preferences.SetValue(pref::kWindowMaximized, IsMaximized());
    // The size of a maximized window is not stored. The preferences keep the last normal size,
    // which RestoreWindowSize sets even when the window starts maximized.
    if (!IsMaximized()) {
        preferences.SetValue(pref::kWindowWidth, GetLocalRect().Width());
        preferences.SetValue(pref::kWindowHeight, GetLocalRect().Height());
    }
    m_preview->StoreViewModes(preferences);
}

bool CGenericFilterDlg::OnOK() {
    // The size and view modes are read before the base class gets to end the dialog. Cancelling
    // does not store them here.
    StoreWindowState();
    return CFormDialog::OnOK();
}

bool CGenericFilterDlg::OnCancel(bool fromCloseBox) {
    // In reset mode the Cancel button resets the values and the false result keeps the dialog
    // open. The close box cancels in either mode.
    if (fromCloseBox || !m_resetMode) return CFormDialog::OnCancel(fromCloseBox);
    ResetValues();
    return false;
}

void CGenericFilterDlg::SetResetMode(bool on) {
    // The exchange stores the new mode and yields the old one, so a repeated call does not repaint
    // the button.
    if (std::exchange(m_resetMode, on) == on) return;
    m_cancelButton->SetCaption(on ? text::kResetValues : text::kCancel);
    m_cancelButton->Invalidate();
}

// The initial values were taken before the automatic mask was applied.
void CGenericFilterDlg::ResetValues() {
    GetLiveValues().AssignValuesById(m_session.GetInitialValues());
    m_application.GetProductFunctions().ApplyMaskStatus();
    // The values are not accepted beforehand, as ShowLoadedValues would do, so the reset can be
    // recorded as a step of its own and undone.
    OnValueChanged(Urgency::Soon, Controls::Update);
    SetFocus();
}

// ---- Values

void CGenericFilterDlg::OnValueChanged(Urgency urgency, Controls controls) {
    // Comes first because the enabling rules may adjust further values. These are then shared and
    // recorded together with the change that caused them, instead of turning up in a later step.
    if (controls == Controls::Update) UpdateControls();
    m_changes.ShareValues();
    m_preview->GetTabs().RelabelTabs();
    // When nothing has changed, no step is recorded and the preview is not given the values again.
    if (m_changes.RecordChanges()) m_preview->ShowValues(m_changes.GetValues());
    if (urgency == Urgency::Now) m_preview->GetView().Invalidate();
}

// The enabling rules adjust a few values. That too must not become a step of the history.
void CGenericFilterDlg::ShowLoadedValues() {
    UpdateControls();
    // Has to follow UpdateControls, or the adjustments would still differ from the accepted values
    // and be recorded. Controls::Keep below spares a second update of the controls.
    m_changes.AcceptLiveValues();
    OnValueChanged(Urgency::Now, Controls::Keep);
}

void CGenericFilterDlg::GoToHistoryState(int index) {
    // The controls and the preview are refreshed only if the history reports that it has loaded a
    // state.
    if (m_session.GetHistory().GoTo(index, GetLiveValues())) ShowLoadedValues();
}

bool CGenericFilterDlg::CanUndo() const {
    return m_session.GetHistory().CanUndo();
}

bool CGenericFilterDlg::CanRedo() const {
    return m_session.GetHistory().CanRedo();
}

// ---- Commands

void CGenericFilterDlg::OnCommand(CGenericControl* sender, std::optional<Point> point, CommandId id) {
    // A command that the panel handles ends here and does not reach the cases below.
    if (m_preview->RunCommand(id, point)) return;
    switch (id) {
    case CommandId::Undo:
    case CommandId::Redo:
        // At index 3, Undo asks for state 2 and Redo for state 4.
        GoToHistoryState(m_session.GetHistory().GetIndex() + (id == CommandId::Undo ? -1 : 1));
        if (sender) SetFocus();  // a shortcut leaves the focus where it is
        return;
    case CommandId::FastPreview:
    case CommandId::AccuratePreview: return OnValueChanged(Urgency::Now, Controls::Update);
    case CommandId::Bracketing: return ShowBracketingDialog();
    case CommandId::About: return m_application.GetProductFunctions().ShowAbout();
    case CommandId::Help: m_application.GetProductFunctions().ShowHelp(); return SetFocus();
    default:
        // A shortcut has no sender. The cast of a null pointer gives null, so slider commands do
        // nothing without a slider.
        if (auto* slider = dynamic_cast<CFilterTrackBar*>(sender)) RunSliderCommand(*slider, id);
    }
}

void CGenericFilterDlg::RunSliderCommand(CFilterTrackBar& slider, CommandId id) {
    // A bracketing command builds its series and returns at once. The commands below change the
    // slider's own value and so need OnValueChanged afterwards.
    if (const std::optional<BracketingSize> size = FindBracketingSize(id)) {
        return m_preview->GetTabs().CreateBracketingSeries(slider.GetValueObject()->GetId(), *size,
                                                           GetPreferences().IsOn(pref::kBracketingReplace));
    }
    switch (id) {
    case CommandId::SetToZero: slider.ResetToZero(); break;
    case CommandId::IncreaseByTen: slider.StepValue(10); break;
    case CommandId::DecreaseByTen: slider.StepValue(-10); break;
    default: return;
    }
    OnValueChanged(Urgency::Soon, Controls::Update);
}

void CGenericFilterDlg::ShowBracketingDialog() {
    CPreferences& preferences = GetPreferences();
    // The dialog leaves its choices in the preferences, from which the series is read once it has
    // been confirmed.
    if (!CBracketingDialog(preferences, GetLiveValues()).DoModal(this, text::kBracketingTitle)) return;
    m_preview->GetTabs().CreateBracketingSeries(
        preferences.GetValue(pref::kBracketingParameter),
        {preferences.GetValue(pref::kBracketingPreviews), preferences.GetValue(pref::kBracketingStep)},
        preferences.IsOn(pref::kBracketingReplace));
}

bool CGenericFilterDlg::IsCommandEnabled(CommandId id) const {
    return m_preview->IsCommandEnabled(id);
}

bool CGenericFilterDlg::IsCommandChecked(CommandId id) const {
    return m_preview->IsCommandChecked(id);
}

// ---- Keyboard and focus

bool CGenericFilterDlg::OnShortcutKey(bool ctrl, bool shift, bool alt, int key) {
    const CommandId command = FindShortcut(ctrl, shift, alt, key);
    if (command == CommandId::None) return false;
    // Goes the same way as a menu command, but with neither sender nor point. Returning true
    // reports the key as handled.
    OnCommand(nullptr, std::nullopt, command);
    return true;
}

// Alt is held for resetting and zooming here. The system would answer its release by entering the window
// menu.
bool CGenericFilterDlg::OnKeyUp(int key) {
    return key == VK_MENU;
}

void CGenericFilterDlg::SetFocus() {
    m_preview->GetView().SetFocus();
}

void CGenericFilterDlg::EnableChildren(bool enabled) {
    CFormDialog::EnableChildren(enabled);
    // The base class treats the children alike, so the enabling rules must run again to disable
    // the controls that the present values rule out.
    if (enabled) UpdateControls();
    SetFocus();
}

}  // namespace vx
