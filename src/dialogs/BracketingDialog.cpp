#include "dialogs/BracketingDialog.h"

#include <algorithm>
#include <span>
#include <string>
#include <tuple>

#include "model/Preferences.h"
#include "model/Texts.h"
#include "toolkit/controls/StaticBox.h"

namespace vx {
namespace {

constexpr int kLabelWidth = 130;
constexpr int kShortListWidth = 250;

constexpr int kPreviewCounts[] = {3, 5, 7};
constexpr int kPlainSteps[] = {2, 4, 6, 8, 10};
constexpr int kPercentSteps[] = {5, 10, 15, 20, 25, 30};

bool CanBeBracketed(const CValue& parameter) {
    return parameter.GetLevel() == ValueLevel::Parameter && parameter.HasFeature(ValueFeature::Preset) &&
           parameter.HasFeature(ValueFeature::Bracketing);
}

std::span<const int> GetSteps(const CValue& parameter) {
    if (parameter.GetKind() == ValueKind::Enumeration) return {};
    if (parameter.IsPercent()) return kPercentSteps;
    return kPlainSteps;
}

// A list shows its first entry for a value that it lacks, so that entry becomes the choice.
void ListNumbers(CFilterDropDown& list, std::span<const int> numbers, const wchar_t* unit) {
    list.ClearItems();
    for (const int number : numbers) list.AddItemWithValue(std::to_wstring(number) + unit, number);
    if (!numbers.empty() && std::ranges::count(numbers, list.GetValue()) == 0) list.SetValue(numbers.front());
}

void BuildExplanation(CFilterParamGroup& row) {
    row.Add<CStaticBox>(std::wstring_view(), ThemeBitmap::Bracketing)
        .SetPreferredSize(42, 42)
        .SetVertAlign(Align::Start);
    row.AddBlank(10);
    row.AddLabel(text::kBracketingExplanation).SetFontStyle(FontStyle::Small).SetPreferredSize(280, 80);
    row.AddBlank(5);
}

CFilterDropDown& AddList(CFilterParamGroup& group, std::wstring_view caption, std::wstring_view tooltip,
                         int& choice) {
    CFilterDropDown& list = group.AddDropDown(caption, choice);
    list.SetLabelWidth(kLabelWidth).SetTooltip(tooltip);
    return list;
}

}  // namespace

void CBracketingDialog::BuildContent() {
    ReadChoices();
    CFilterParamGroup& frame = AddFrameGroup().SetLeadingSpace(1).SetPadding(1).SetSpacing(1);
    frame.AddBlank();
    frame.AddBlank(3);
    BuildControls(frame.AddGroup().SetPadding(10));
    AddOKButton();
    AddCancelButton();
}

void CBracketingDialog::ReadChoices() {
    const CPreferences& preferences = GetPreferences();
    m_parameterId = preferences.GetValue(pref::kBracketingParameter);
    m_previewCount = preferences.GetValue(pref::kBracketingPreviews);
    m_step = preferences.GetValue(pref::kBracketingStep);
    m_replacePreviews = preferences.GetValue(pref::kBracketingReplace) == 1;
}

void CBracketingDialog::BuildControls(CFilterParamGroup& group) {
    group.AddBlank();
    group.AddBlank();
    BuildExplanation(group.AddRow());
    group.AddBlank(20);

    ListParameters(AddList(group, text::kBracketingParameter, text::kBracketingParameterTip, m_parameterId));
    group.AddBlank();

    m_countList = &AddList(group, text::kBracketingCount, text::kBracketingCountTip, m_previewCount);
    m_countList->SetHorzAlign(Align::Start).SetWidth(kShortListWidth);
    ListNumbers(*m_countList, kPreviewCounts, L"");
    group.AddBlank(3);

    m_stepList = &AddList(group, text::kBracketingStep, text::kBracketingStepTip, m_step);
    m_stepList->SetHorzAlign(Align::Start).SetWidth(kShortListWidth);
    group.AddBlank(7);

    group.AddCheckbox(text::kBracketingReplace, m_replacePreviews).SetWidth(300);
}

void CBracketingDialog::ListParameters(CFilterDropDown& list) {
    const CValue* previous = nullptr;
    for (const CValue& parameter : m_parameters) {
        if (!CanBeBracketed(parameter)) continue;
        if (previous && previous->GetGroup() != parameter.GetGroup()) list.AddSeparator();
        list.AddItemWithValue(parameter.GetLabel(), parameter.GetId());
        previous = &parameter;
    }

    const CValue* stored = m_parameters.FindValue(m_parameterId);
    if (stored && CanBeBracketed(*stored)) return;
    const auto first = std::ranges::find_if(m_parameters, CanBeBracketed);
    m_parameterId = first != m_parameters.end() ? first->GetId() : 0;
}

void CBracketingDialog::OnCreate(bool update) {
    CSecondaryDialog::OnCreate(update);
    ListSteps();
}

void CBracketingDialog::OnValueChanged(Urgency, Controls) {
    ListSteps();
}

// Becoming active has enabled every control.
void CBracketingDialog::OnActivate(bool active) {
    CSecondaryDialog::OnActivate(active);
    if (active && m_stepList) ListSteps();
}

void CBracketingDialog::ListSteps() {
    const CValue* parameter = m_parameters.FindValue(m_parameterId);
    if (!parameter) return;
    const std::span<const int> steps = GetSteps(*parameter);
    ListNumbers(*m_stepList, steps, parameter->IsPercent() ? L"%" : L"");
    m_countList->Enable(!steps.empty());
    m_stepList->Enable(!steps.empty());
    m_stepList->Invalidate();
}

// Choices that cannot be saved still hold for this run.
bool CBracketingDialog::OnOK() {
    CPreferences& preferences = GetPreferences();
    preferences.SetValue(pref::kBracketingParameter, m_parameterId);
    preferences.SetValue(pref::kBracketingPreviews, m_previewCount);
    preferences.SetValue(pref::kBracketingStep, m_step);
    preferences.SetValue(pref::kBracketingReplace, m_replacePreviews);
    std::ignore = StorePreferences();
    return CSecondaryDialog::OnOK();
}

}  // namespace vx
