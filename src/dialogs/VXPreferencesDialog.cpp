/*
 * Edits the preferences on three tabbed pages, with the changes taking effect while the dialog is
 * open. The controls are made from preference ids and work on the preferences themselves; a change
 * reaches OnValueChanged, which brings the dependent controls in line and redraws this window and
 * the main one. The constructor keeps a copy of the values. OnCancel assigns it back, while OnOK
 * writes the preferences and has the automatic mask computed again.
 */
#include "dialogs/VXPreferencesDialog.h"

#include "app/Application.h"
#include "model/Texts.h"
#include "toolkit/params/PagedTabBar.h"
#include "toolkit/params/ParameterFactories.h"

namespace vx {
namespace {

// A few have no control on the pages.
constexpr FourCCId kResetPreferences[] = {
    pref::kTheme,
    pref::kThemeBrightness,
    pref::kPreviewBackground,
    pref::kThumbnailBackground,
    pref::kThreadCount,
    pref::kMatchBackgroundToMask,
    pref::kDefaultLatitude,
    pref::kAutoSwitchToExpand,
    pref::kCenterWeightedMask,
    pref::kMaxCachedThumbnails,
    pref::kThumbnailCacheSize,
    pref::kMaxThumbnailSize,
    pref::kUseLastParameters,
    pref::kShowFileNames,
    pref::kPrepareOnStartup,
    pref::kLanguage,
};

constexpr int kIndent = 10;
constexpr int kLabelWidth = 100;

// Each limit belongs to the darker name: 5 is black, 6 very dark, 95 very light, 96 white.
const wchar_t* GetGrayName(int percent) {
    if (percent <= 5) return text::kShadeBlack;
    if (percent <= 20) return text::kShadeVeryDark;
    if (percent <= 40) return text::kShadeDark;
    if (percent <= 60) return text::kShadeMedium;
    if (percent <= 80) return text::kShadeLight;
    if (percent <= 95) return text::kShadeVeryLight;
    return text::kShadeWhite;
}

// The control must already be part of a dialog, so sections are added to the page before they are
// filled.
CValueList& GetPreferencesOf(const CGenericControl& control) {
    return control.GetDialog()->GetPreferences();
}

CGenericControl& PlaceLeft(CGenericControl& control, int width, int indent = kIndent) {
    return control.SetHorzAlign(Align::Start).SetLeftInset(indent).SetWidth(width);
}

CFilterParamGroup& AddSection(CFilterParamGroup& page, std::wstring_view title) {
    page.AddBlank(6);
    return page.AddGroup(title).SetLeadingSpace(5).SetSpacing(4);
}

// Returned for callers that keep it, as the brightness slider is enabled and disabled later.
CGenericControl& AddSlider(CFilterParamGroup& section, FourCCId id, SliderUnit unit) {
    CFilterSlider& slider =
        *AddParameterSlider(section, kDefinitionLabel, id, unit, GetPreferencesOf(section));
    return PlaceLeft(slider.SetLabelWidth(kLabelWidth), 300);
}

void AddCheckbox(CFilterParamGroup& section, FourCCId id) {
    PlaceLeft(*AddParameterCheckbox(section, kDefinitionLabel, id, GetPreferencesOf(section)), 240);
}

void AddDropDown(CFilterParamGroup& section, std::wstring_view caption, FourCCId id, int labelWidth) {
    CFilterDropDown& list = *AddParameterDropDown(section, caption, id, GetPreferencesOf(section));
    PlaceLeft(list.SetLabelWidth(labelWidth), 230);
}

// Returns the label below the slider's bar, which names the grey.
CFilterLabel& AddGraySlider(CFilterParamGroup& section, FourCCId id) {
    AddSlider(section, id, SliderUnit::Percent);
    CFilterLabel& label = section.AddLabel({});
    // The inset of 10 + 100 = 110 skips the slider's own label, so the name starts where the bar
    // does.
    PlaceLeft(label, 100, kIndent + kLabelWidth).SetHeight(15).SetFontStyle(FontStyle::Small);
    return label;
}

}  // namespace

// The copy is taken here, before a control can change anything, and from the same object that the
// controls edit.
CVXPreferencesDialog::CVXPreferencesDialog(CApplication& application)
    : CSecondaryDialog(application.GetPreferences(), {400, 375}),
      m_application(application),
      m_valuesAtStart(GetPreferences()) {}

void CVXPreferencesDialog::BuildContent() {
    CFilterParamGroup& frame = AddFrameGroup().SetLeadingSpace(1).SetPadding(1).SetSpacing(1);
    auto& tabs = frame.Add<CPagedTabBar>(280);
    tabs.SetMargin(0).SetInsets({});
    BuildMaskPage(tabs.AddPage(text::kMaskPage));
    BuildInterfacePage(tabs.AddPage(text::kInterfacePage));
    BuildPerformancePage(tabs.AddPage(text::kPerformancePage));
    // Needs the slider and both grey labels, so it follows BuildInterfacePage. Without it the
    // labels would stay empty until the first change.
    UpdateDependentControls();

    AddOKButton();
    AddCancelButton();
    AddExtraButton(text::kResetToDefault, [this] { ResetToDefaults(); });
}

void CVXPreferencesDialog::BuildMaskPage(CFilterParamGroup& page) {
    CFilterParamGroup& defaults = AddSection(page, text::kMaskDefaults);
    AddSlider(defaults, pref::kDefaultLatitude, SliderUnit::None);
    AddCheckbox(defaults, pref::kAutoSwitchToExpand);
    AddCheckbox(defaults, pref::kCenterWeightedMask);
}

void CVXPreferencesDialog::BuildInterfacePage(CFilterParamGroup& page) {
    CFilterParamGroup& theme = AddSection(page, text::kColorTheme);
    AddDropDown(theme, text::kSelectTheme, pref::kTheme, kLabelWidth);
    m_brightnessSlider = &AddSlider(theme, pref::kThemeBrightness, SliderUnit::Percent);

    CFilterParamGroup& background = AddSection(page, text::kImageBackgroundColor);
    m_previewGrayLabel = &AddGraySlider(background, pref::kPreviewBackground);
    m_thumbnailGrayLabel = &AddGraySlider(background, pref::kThumbnailBackground);
    AddCheckbox(background, pref::kMatchBackgroundToMask);
}

void CVXPreferencesDialog::BuildPerformancePage(CFilterParamGroup& page) {
    AddDropDown(AddSection(page, text::kMultiprocessorSupport), text::kNumberOfThreads, pref::kThreadCount,
                120);

    CFilterParamGroup& thumbnails = AddSection(page, text::kThumbnailPreferences);
    AddSlider(thumbnails, pref::kThumbnailCacheSize, SliderUnit::None);
    AddSlider(thumbnails, pref::kMaxThumbnailSize, SliderUnit::None);

    page.AddBlank(6);
    PlaceLeft(page.AddLabel(text::kPerformanceNote), 300).SetHeight(30).SetFontStyle(FontStyle::Small);
}

// Does the same for whichever preference changed: the arguments are not looked at.
void CVXPreferencesDialog::OnValueChanged(Urgency, Controls) {
    UpdateDependentControls();
    m_application.GetProductFunctions().RedrawMainWindow();
    Invalidate(true, true);
}

void CVXPreferencesDialog::UpdateDependentControls() {
    const CPreferences& preferences = GetPreferences();
    // The brightness can be set for this one theme; under another the slider is disabled but its
    // value is kept.
    const bool hasBrightness = preferences.GetValueAs<ColorTheme>(pref::kTheme) == ColorTheme::Black;
    m_brightnessSlider->SetEnableAllowed(hasBrightness);
    m_brightnessSlider->Enable(hasBrightness);
    // A preview background of 50, for example, reads as medium.
    m_previewGrayLabel->SetCaption(GetGrayName(preferences.GetValue(pref::kPreviewBackground)));
    m_thumbnailGrayLabel->SetCaption(GetGrayName(preferences.GetValue(pref::kThumbnailBackground)));
}

void CVXPreferencesDialog::ResetToDefaults() {
    // The result of FindValue is not tested, so each id in the table must exist in the
    // preferences.
    for (const FourCCId id : kResetPreferences) GetPreferences().FindValue(id)->ResetToDefault();
    // Called once by hand after the whole batch. Nothing is written yet, so Cancel still undoes
    // the reset.
    OnValueChanged(Urgency::Soon, Controls::Update);
}

bool CVXPreferencesDialog::OnOK() {
    // On failure the dialog stays open and the changes stay in memory, so OK can be tried again.
    if (!StorePreferences()) return false;
    // The centre weighting may have changed.
    m_application.GetProductFunctions().ComputeAutoMask();
    return CSecondaryDialog::OnOK();
}

bool CVXPreferencesDialog::OnCancel(bool fromCloseBox) {
    // Only OnOK writes the file, so the values are put back in memory alone; the redraw then
    // removes the previewed look.
    GetPreferences().AssignValuesById(m_valuesAtStart);
    m_application.GetProductFunctions().RedrawMainWindow();
    return CSecondaryDialog::OnCancel(fromCloseBox);
}

}  // namespace vx
