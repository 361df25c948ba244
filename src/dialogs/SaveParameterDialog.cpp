/*
 * Saves the live parameter values as a user's preset. The constructor finds the parameter groups a
 * preset may hold; BuildContent gives each a checkbox that writes to its Subset; OnCreate offers
 * known names and groups and fills in the selected preset's texts. OnOK cuts the texts to length,
 * gathers the values of the checked subsets, saves them through the application's library and
 * selects the result.
 */
#include "dialogs/SaveParameterDialog.h"

#include <algorithm>

#include "app/Application.h"
#include "model/Texts.h"
#include "toolkit/controls/EditDropDown.h"
#include "toolkit/core/MessageBox.h"

namespace vx {
namespace {

constexpr std::size_t kMaxNameLength = 199;  // of a group too
constexpr std::size_t kMaxNotesLength = 499;
constexpr int kLineHeight = 22;

// Never between the two halves of a surrogate pair.
std::wstring Truncate(std::wstring text, std::size_t length) {
    // With a length of 199 and a pair at indexes 198 and 199, the text is cut to 198 characters.
    // `length` must be at least 1.
    if (text.size() > length) text.resize(IS_HIGH_SURROGATE(text[length - 1]) ? length - 1 : length);
    return text;
}

template <typename Field>
Field& AddField(CFilterParamGroup& frame, std::wstring_view label, std::wstring_view tooltip, int height) {
    frame.AddBlank(3);
    CFilterParamGroup& row = frame.AddRow();
    row.AddLabel(label).SetSingleLine().SetPreferredSize(85, kLineHeight).SetVertAlign(Align::Start);
    Field& field = row.Add<Field>();
    field.SetPreferredSize(250, height).SetTooltip(tooltip);
    return field;
}

void AddOnce(CEditDropDown& list, const std::wstring& text) {
    // Presets of one group would otherwise list its name again and again.
    if (!text.empty() && !list.HasItem(text)) list.AddItem(text);
}

}  // namespace

CSaveParameterDialog::CSaveParameterDialog(CApplication& application)
    : CSecondaryDialog(application.GetPreferences(), {380, 380}), m_application(application) {
    for (const CValue& value : application.GetSession().GetValueList()) {
        if (value.GetLevel() == ValueLevel::Group && value.HasFeature(ValueFeature::Preset))
            m_subsets.push_back({.group = value.GetId(), .label = value.GetLabel()});
    }
}

void CSaveParameterDialog::BuildContent() {
    CFilterParamGroup& frame = AddFrameGroup().SetLeadingSpace(8);
    m_name = &AddField<CEditDropDown>(frame, text::kPresetNameLabel, text::kPresetNameTip, kLineHeight);
    m_group = &AddField<CEditDropDown>(frame, text::kPresetGroupLabel, text::kPresetGroupTip, kLineHeight);
    m_notes = &AddField<CTextBox>(frame, text::kPresetNotes, text::kPresetNotesTip, 60);
    frame.AddBlank(12);
    BuildSubsets(frame.AddGroup(text::kSubsetsTitle));
    AddOKButton();
    AddCancelButton();
}

void CSaveParameterDialog::BuildSubsets(CFilterParamGroup& group) {
    group.SetLeadingSpace(8).SetPadding(10);
    group.AddLabel(text::kSubsetsPrompt).SetHeight(30).SetFontStyle(FontStyle::Small);
    for (Subset& subset : m_subsets) {
        // The checkbox works on `checked` itself, so m_subsets must not grow or move after this.
        group.AddCheckbox(subset.label, subset.checked).SetMargin(15);
        group.AddBlank(6);
    }
}

void CSaveParameterDialog::OnCreate(bool update) {
    CSecondaryDialog::OnCreate(update);  // first: a field without a width scrolls its text out of sight
    FillDropDowns();
    ShowSelectedPreset();
    m_name->SetFocus();
}

void CSaveParameterDialog::FillDropDowns() {
    for (const CPreset& preset : m_application.GetPresets().GetPresets()) {
        AddOnce(*m_name, preset.GetName());
        // The names of built-in presets are offered, their group is not.
        if (!preset.IsBuiltIn()) AddOnce(*m_group, preset.GetGroup());
    }
    m_name->SortItems();
    m_group->SortItems();
}

void CSaveParameterDialog::ShowSelectedPreset() {
    const PresetId id = m_application.GetSession().GetValueList().GetValue(param::kSettings);
    const CPreset* selected = m_application.GetPresets().FindPreset(id);
    if (!selected) return;
    m_name->SetText(selected->GetName());
    m_name->GetTextBox().SelectAll();
    // From a built-in preset only the name is taken over; group and notes stay empty.
    if (selected->IsBuiltIn()) return;
    m_group->SetText(selected->GetGroup());
    m_notes->SetCaption(selected->GetDescription());
}

CValueDataList CSaveParameterDialog::CollectValues() const {
    CValueDataList values;
    for (const CValue& value : m_application.GetSession().GetValueList()) {
        // Matches the value's group with the subsets. A value whose group is not among them is
        // left out, and the end test must precede the look at `checked`.
        const auto subset = std::ranges::find(m_subsets, value.GetGroup(), &Subset::group);
        if (value.GetLevel() == ValueLevel::Parameter && subset != m_subsets.end() && subset->checked)
            values.Add(value);
    }
    return values;
}

bool CSaveParameterDialog::OnOK() {
    const std::wstring name = Truncate(m_name->GetText(), kMaxNameLength);
    const std::wstring group = Truncate(m_group->GetText(), kMaxNameLength);
    const std::wstring notes = Truncate(m_notes->GetText(), kMaxNotesLength);
    // One of the two texts is enough.
    if (name.empty() && group.empty()) return false;

    CValueDataList values = CollectValues();
    // Unchecking every subset leads here: a preset without values is not saved.
    if (values.empty()) {
        ShowInformation(*this, text::kNoSubsetChosen);
        return false;
    }

    CPresetLibrary& library = m_application.GetPresets();
    const CPreset* saved = library.SavePreset(name, group, notes, std::move(values));
    // The window stays open with its texts, and the next OK gathers the values anew, as these have
    // been moved away.
    if (!saved) {
        ShowFailure(*this, text::kPresetNotWritten + library.GetFolder());
        return false;
    }
    m_application.GetSession().GetValueList().SetValue(param::kSettings, saved->GetId());
    return CSecondaryDialog::OnOK();
}

}  // namespace vx
