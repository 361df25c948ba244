/*
 * Puts the main window together, with the settings on the left, the preview in the middle and the
 * side panel on the right, and carries out the commands for picking, mattes, mask status and
 * presets. An edit reaches OnValueChanged, which runs the base class first and then refreshes the
 * history list and the mask preview through PostUpdate, at once or after a short delay. The pick
 * mode itself is kept by the preview's view; SetPickMode passes it on to the mask panel and the
 * mask preview so that the three agree.
 */
#include "filterdlg/VellumatrixFilter.h"

#include "app/Application.h"
#include "dialogs/PresetManagerDialog.h"
#include "dialogs/SaveParameterDialog.h"
#include "filterdlg/panels/MaskPanel.h"
#include "filterdlg/panels/MaskPreviewPanel.h"
#include "filterdlg/panels/OutputPanel.h"
#include "filterdlg/panels/PreviewPanel.h"
#include "filterdlg/panels/SettingsPanel.h"
#include "filterdlg/panels/SidePanel.h"
#include "filterdlg/preview/ImageNavigator.h"
#include "model/Texts.h"

namespace vx {
namespace {

constexpr int kWindowMargin = 8;
constexpr int kPanelGap = 5;
constexpr int kPostUpdateDelayMs = 50;

std::optional<MaskMatte> GetCommandMatte(CommandId id) {
    switch (id) {
    case CommandId::MatteNone: return MaskMatte::None;
    case CommandId::MatteWhite: return MaskMatte::White;
    case CommandId::MatteBlack: return MaskMatte::Black;
    default: return std::nullopt;
    }
}

// Gives a mode only for the two pick commands and never PickMode::None, so callers also use the
// result to test whether an id is a pick command.
std::optional<PickMode> GetCommandPickMode(CommandId id) {
    switch (id) {
    case CommandId::PickMaskColor: return PickMode::Pick;
    case CommandId::ExpandMaskColor: return PickMode::Expand;
    default: return std::nullopt;
    }
}

}  // namespace

// ---- The content

void CVellumatrixFilter::BuildContent() {
    m_settings =
        &GetRootGroup().Add<CSettingsPanel>(GetApplication(), [this](int index) { GoToHistoryState(index); });
    m_settings->SetAlign(Align::Start, Align::Fill).SetMargin(kWindowMargin);

    // The preview has to exist before the side panel, which is built on its view. Its insets keep
    // clear the width of both neighbours and a gap.
    CPreviewPanel& preview = AddPreviewPanel(*this);
    preview.SetAlign(Align::FillInset, Align::Fill).SetMargin(kWindowMargin);
    preview.SetInsets({.left = CSettingsPanel::kWidth + kPanelGap, .right = CSidePanel::kWidth + kPanelGap});

    m_side = &GetRootGroup().Add<CSidePanel>(GetApplication(), preview.GetView());
    m_side->SetAlign(Align::End, Align::Fill).SetMargin(kWindowMargin);
    AddButtons();
}

CFilterParamGroup& CVellumatrixFilter::GetContentContainer() {
    return *m_side;
}

void CVellumatrixFilter::LayoutContent() {
    LayoutDialog({.left = 20, .top = 10, .right = 20});
}

void CVellumatrixFilter::OnWindowCreated() {
    m_side->GetNavigator().CenterOnView();
    CGenericFilterDlg::OnWindowCreated();
}

void CVellumatrixFilter::StoreWindowState() {
    CGenericFilterDlg::StoreWindowState();
    GetPreferences().SetValue(pref::kAutoExpandMaskPreview, m_side->GetMaskPreviewPanel().IsAutoExpanding());
}

// ---- Values

void CVellumatrixFilter::UpdateControls() {
    const CMaskPanel& mask = m_settings->GetMaskPanel();
    // Picking ends with the mask, because IsCommandEnabled disables both pick commands while the
    // mask is off and they could no longer switch the mode off.
    if (!mask.IsMaskOn() && GetPickMode() != PickMode::None) SetPickMode(PickMode::None);
    // The matte shown by the panel goes into the live values, not the chosen one that
    // IsCommandChecked looks at. These writes come before the updates below, so the controls are
    // brought up to date with the final values.
    GetLiveValues().SetValue(param::kMaskMatte, mask.GetShownMatte());
    if (GetApplication().GetProductFunctions().IsMaskCustomized())
        GetLiveValues().SetValue(param::kMaskStatus, MaskStatus::Custom);

    m_settings->UpdateState();
    GetPreviewPanel().UpdateEnabling();
    m_side->GetOutputPanel().UpdateEnabling();
    UpdateValueControls();
}

void CVellumatrixFilter::OnValueChanged(Urgency urgency, Controls controls) {
    // The base class takes the change to the history, so it has to run before PostUpdate refreshes
    // the list of steps.
    CGenericFilterDlg::OnValueChanged(urgency, controls);
    if (urgency == Urgency::Now) return PostUpdate();
    // Each further change starts the wait again: during a drag with a change every 20 ms,
    // PostUpdate runs only 50 ms after the last one.
    m_postUpdateTimer.Stop();
    m_postUpdateTimer.Start(kPostUpdateDelayMs);
}

void CVellumatrixFilter::PostUpdate() {
    // Also needed when called directly for an urgent change, as a delayed call from an earlier one
    // may still be waiting.
    m_postUpdateTimer.Stop();
    m_settings->UpdateHistoryList();
    m_side->GetMaskPreviewPanel().ShowMask(CValueDataList(GetLiveValues()));
}

// ---- Commands

void CVellumatrixFilter::OnCommand(CGenericControl* sender, std::optional<Point> point, CommandId id) {
    if (const std::optional<PickMode> mode = GetCommandPickMode(id)) {
        // Each pick command is a toggle. PickMaskColor turns picking off in Pick mode, but in
        // Expand mode it changes over to Pick.
        SetPickMode(*mode == GetPickMode() ? PickMode::None : *mode);
        SetFocus();
    } else if (const std::optional<MaskMatte> matte = GetCommandMatte(id)) {
        // Only the panel is told of the matte here; UpdateControls copies it into the live values.
        m_settings->GetMaskPanel().SetMatte(*matte);
        OnValueChanged(Urgency::Now, Controls::Update);
    } else if (id == CommandId::MaskStatusChanged) {
        GetApplication().GetProductFunctions().ApplyMaskStatus();
        OnValueChanged(Urgency::Now, Controls::Update);
    } else if (id == CommandId::SaveSettings) {
        if (CSaveParameterDialog(GetApplication()).DoModal(this, text::kSaveSettingsTitle))
            OnValueChanged(Urgency::Soon, Controls::Update);
    } else if (id == CommandId::ManagePresets) {
        // Reported whatever the dialog returns, unlike saving, which is reported only when its
        // dialog returns true.
        CPresetManagerDialog(GetApplication()).DoModal(this, text::kPresetManagerTitle);
        OnValueChanged(Urgency::Soon, Controls::Update);
    } else {
        CGenericFilterDlg::OnCommand(sender, point, id);
    }
}

bool CVellumatrixFilter::IsCommandEnabled(CommandId id) const {
    if (GetCommandPickMode(id)) return m_settings->GetMaskPanel().IsMaskOn();
    return CGenericFilterDlg::IsCommandEnabled(id);
}

bool CVellumatrixFilter::IsCommandChecked(CommandId id) const {
    // An empty optional equals no PickMode, so this first test is false for an id that is no pick
    // command. With picking off, neither pick command is checked.
    return GetCommandPickMode(id) == GetPickMode() ||
           GetCommandMatte(id) == m_settings->GetMaskPanel().GetChosenMatte() ||
           CGenericFilterDlg::IsCommandChecked(id);
}

// ---- Picking

PickMode CVellumatrixFilter::GetPickMode() const {
    return GetPreviewPanel().GetView().GetPickMode();
}

// Besides the commands, UpdateControls and the listener's OnSwitchedToExpand come through here.
void CVellumatrixFilter::SetPickMode(PickMode mode) {
    GetPreviewPanel().GetView().SetPickMode(mode);
    m_settings->GetMaskPanel().ShowPickMode(mode);
    m_side->GetMaskPreviewPanel().FollowPicking(mode != PickMode::None);
    if (mode != PickMode::None) return;
    // The mouse may still be over the picture, so nothing else would take the last trial pick off the panel.
    ShowColorReadout(std::nullopt);
    ShowPickPreview(CValueDataList(GetLiveValues()));
}

void CVellumatrixFilter::ShowColorReadout(std::optional<Color> color) {
    m_side->GetMaskPreviewPanel().ShowColorReadout(color);
}

// Shows the mask of the values handed in, which need not be the live ones; SetPickMode puts the
// live ones back when picking ends.
void CVellumatrixFilter::ShowPickPreview(const CValueDataList& values) {
    m_side->GetMaskPreviewPanel().ShowMask(values);
}

}  // namespace vx
