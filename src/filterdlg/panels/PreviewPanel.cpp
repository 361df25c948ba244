/*
 * Lays out the preview tabs, the image view and the zoom strip over one another, with the view's
 * buttons in the caption bar. The split and preview modes live here as plain integers: they are
 * read from the preferences, shared with the buttons, and written back only by StoreViewModes.
 * Commands reach RunCommand, which tries the view first and the tab bar second. IsCommandEnabled
 * and IsCommandChecked answer from the view's current zoom and the stored split mode, so they keep
 * no state of their own.
 */
#include "filterdlg/panels/PreviewPanel.h"

#include "app/Application.h"
#include "filterdlg/Menus.h"
#include "filterdlg/panels/PanelControls.h"
#include "filterdlg/preview/ImageViewZoom.h"
#include "model/Texts.h"

namespace vx {
namespace {

// One row ties a command to its mode, images and tooltip. The buttons, RunViewCommand and
// IsCommandChecked all work from the same rows, so a new split mode needs just one more row here.
struct SplitChoice {
    CommandId command;
    SplitMode mode;
    ThemeBitmap image;
    ThemeBitmap disabledImage;
    const wchar_t* tooltip;
};

constexpr SplitChoice kSplitChoices[] = {
    {CommandId::FullWindow, SplitMode::None, ThemeBitmap::FullWindow, ThemeBitmap::FullWindowDisabled,
     text::kFullWindowTip},
    {CommandId::SplitHorizontally, SplitMode::TopAndBottom, ThemeBitmap::SplitHorizontally,
     ThemeBitmap::SplitHorizontallyDisabled, text::kSplitHorizontallyTip},
    {CommandId::SplitVertically, SplitMode::SideBySide, ThemeBitmap::SplitVertically,
     ThemeBitmap::SplitVerticallyDisabled, text::kSplitVerticallyTip},
};

// Zooms are in percent. IsCommandChecked compares them exactly with the view's zoom, so a command
// is checked only at precisely its value.
constexpr struct {
    CommandId command;
    float zoom;
} kZoomChoices[] = {
    {CommandId::Zoom10, 10},   {CommandId::Zoom25, 25},   {CommandId::Zoom50, 50},
    {CommandId::Zoom100, 100}, {CommandId::Zoom200, 200}, {CommandId::Zoom400, 400},
    {CommandId::Zoom800, 800},
};

// Null means that the command is not about splitting, and callers then go on to other kinds of
// command.
const SplitChoice* FindSplitChoice(CommandId id) {
    const auto* found = std::ranges::find(kSplitChoices, id, &SplitChoice::command);
    return found != std::end(kSplitChoices) ? found : nullptr;
}

}  // namespace

CPreviewPanel::CPreviewPanel(CGenericControl* parent, CApplication& application, CPickListener& pickListener,
                             std::function<void()> onTabActivated)
    : CFilterParamGroup(parent, text::kPreviewTitle),
      m_splitMode(application.GetPreferences().GetValue(pref::kSplitMode)),
      m_previewMode(application.GetPreferences().GetValue(pref::kPreviewMode)) {
    // Overlay gives all children the same area, so only their alignment and insets keep the tabs,
    // view and zoom strip apart.
    SetCaptionStyle(CaptionStyle::Title).SetDirection(Arrangement::Overlay);
    // Needs m_splitMode and m_previewMode, which the initializer list has already read from the
    // preferences.
    AddViewButtons();

    m_tabs = &Add<CPreviewTabBar>(application, std::move(onTabActivated));
    m_tabs->SetClosable();
    m_tabs->SetAlign(Align::FillInset, Align::Start).SetInsets({.left = 1, .right = 1});
    m_tabs->SetTooltip(text::kPreviewTitle);
    m_tabs->SetContextMenuProvider(GetContextMenuProvider<C1255ContextMenuProvider>());
    m_tabs->AddTab();

    m_view = &Add<CImageVXView>(application.GetDataProvider(), application.GetImageFilter(),
                                application.GetSession().GetValueList(), pickListener);
    // The top inset depends on the height of the tab bar, so the tabs must be created first: a
    // height of 24 gives an inset of 29. The 35 at the bottom leaves room for the zoom strip,
    // which sits 7 above the edge.
    m_view->SetAlign(Align::FillInset, Align::FillInset).SetInsets({5, m_tabs->GetLayoutHeight() + 5, 5, 35});
    m_view->SetContextMenuProvider(GetContextMenuProvider<C1259ContextMenuProvider>());
    m_view->SetSplitMode(static_cast<SplitMode>(m_splitMode));

    Add<CImageViewZoom>(*m_view).SetAlign(Align::Center, Align::End).SetBottomInset(7);
}

void CPreviewPanel::AddViewButtons() {
    for (const SplitChoice& choice : kSplitChoices) {
        // All the split buttons share m_splitMode and differ in their on value, so choosing one
        // releases the others.
        auto& button = GetCaptionStrip().Add<CImageCheckbox>(L"", m_splitMode);
        button.SetRadioMode().SetOnValue(static_cast<int>(choice.mode));
        button.SetButtonKind(ButtonKind::Flat).SetImages(choice.image, choice.disabledImage);
        button.SetWidth(26).SetTooltip(choice.tooltip).SetCommandId(choice.command);
    }
    m_addButton = &AddCaptionButton(*this, text::kAddPreview, 80);
    m_addButton->SetTooltip(text::kAddPreviewTip).SetCommandId(CommandId::AddPreview);
    AddCaptionButton(*this, text::kBracketing, 74).SetCommandId(CommandId::Bracketing);
    GetCaptionStrip().AddBlank(5);
    AddModeButton(text::kFastPreview, PreviewMode::Fast, CommandId::FastPreview, 97);
    AddModeButton(text::kAccuratePreview, PreviewMode::Accurate, CommandId::AccuratePreview, 73);
    GetCaptionStrip().AddBlank(1);
}

// Both mode buttons share m_previewMode. The fast one must be added first, as it is the one that
// starts the radio group.
void CPreviewPanel::AddModeButton(const wchar_t* caption, PreviewMode mode, CommandId command, int width) {
    auto& button = GetCaptionStrip().Add<CFilterRadioButton>(caption, m_previewMode);
    if (mode == PreviewMode::Fast) button.SetFirstOfGroup();
    button.SetOnValue(static_cast<int>(mode))
        .SetCommandId(command)
        .SetWidth(width)
        .SetFontStyle(FontStyle::Small);
}

// The mode is read at each call, so a change of mode reaches the view only when the values are
// shown again.
void CPreviewPanel::ShowValues(const CValueDataList& values) {
    m_view->SetParameters(values, static_cast<PreviewMode>(m_previewMode));
}

void CPreviewPanel::StoreViewModes(CValueList& preferences) const {
    preferences.SetValue(pref::kPreviewMode, m_previewMode);
    preferences.SetValue(pref::kSplitMode, m_splitMode);
}

// ---- Commands

bool CPreviewPanel::RunCommand(CommandId id, std::optional<Point> point) {
    // The view's commands come first, and the tab bar sees only what they refuse. False from both
    // tells the caller to look elsewhere.
    if (RunViewCommand(id, point)) return true;
    if (!m_tabs->RunCommand(id)) return false;
    // A tab command may change whether another tab can be added, so the Add button is brought up
    // to date.
    UpdateEnabling();
    return true;
}

bool CPreviewPanel::RunViewCommand(CommandId id, std::optional<Point> point) {
    if (const SplitChoice* split = FindSplitChoice(id)) {
        // Must be stored before the caption strip is updated, or the buttons would still reflect
        // the old mode when the command comes from elsewhere, such as a menu.
        m_splitMode = static_cast<int>(split->mode);
        GetCaptionStrip().Update();
        m_view->SetSplitMode(split->mode);
    } else if (const std::optional<float> zoom = GetCommandZoom(id)) {
        m_view->SetZoom(*zoom, point);
    } else if (id == CommandId::ZoomIn) {
        m_view->ZoomIn(point);
    } else if (id == CommandId::ZoomOut) {
        m_view->ZoomOut(point);
    } else {
        return false;
    }
    return true;
}

// Best fit has no fixed number, so it is asked of the view each time. The result is empty for a
// command that names no zoom.
std::optional<float> CPreviewPanel::GetCommandZoom(CommandId id) const {
    if (id == CommandId::ZoomBestFit) return m_view->GetBestFitZoom();
    for (const auto& [command, zoom] : kZoomChoices)
        if (command == id) return zoom;
    return std::nullopt;
}

// At either limit the command that would go beyond it is disabled. Every other id counts as
// enabled, even one that this panel does not run.
bool CPreviewPanel::IsCommandEnabled(CommandId id) const {
    if (id == CommandId::ZoomIn) return m_view->GetZoom() < kMaxZoom;
    if (id == CommandId::ZoomOut) return m_view->GetZoom() > kMinZoom;
    return true;
}

bool CPreviewPanel::IsCommandChecked(CommandId id) const {
    if (const SplitChoice* split = FindSplitChoice(id))
        return split->mode == static_cast<SplitMode>(m_splitMode);
    // For a command without a zoom the left side is empty, and an empty optional never equals a
    // number, so it is not checked. Two entries can be checked at once: if best fit comes to 100
    // and the view is at 100, both match.
    return GetCommandZoom(id) == m_view->GetZoom();
}

}  // namespace vx
