/*
 * Words the labels of tabs and brackets, the summary of a preview and the lines of a history step.
 * A step takes one of three forms: one that changed the preset selector is named after the preset,
 * one that stayed within a group is headed by that group, and any other gets a general caption
 * with a heading for each group.
 */
#include "filterdlg/lists/ListTexts.h"

#include <algorithm>
#include <map>

#include "model/ParameterIds.h"
#include "model/Texts.h"

namespace vx {
namespace {

using ChangesByGroup = std::map<std::wstring_view, std::vector<std::wstring>>;

std::wstring Join(const std::vector<std::wstring>& lines, std::wstring_view separator) {
    std::wstring joined;
    for (const std::wstring& line : lines) joined.append(joined.empty() ? L"" : separator).append(line);
    return joined;
}

std::wstring DescribeChange(const CHistoryValueData& change, const CValueList& definitions) {
    return std::wstring(change.GetLabel()) + text::kChangedFrom +
           definitions.FormatValueText(change.GetId(), change.GetOldValue()) + text::kChangedTo +
           definitions.FormatValueText(change.GetId(), change.GetValue());
}

// The map sorts the groups by label, so they are not listed in the order of the changes. Its keys
// are views, and the label texts must outlive it.
ChangesByGroup GroupChanges(const CHistoryEntry& step, const CValueList& definitions) {
    ChangesByGroup groups;
    for (const CHistoryValueData& change : step.changes) {
        const std::wstring_view group = change.GetGroupLabel();
        // A change without a group is filed under its own label and so counts as a group of its
        // own.
        groups[group.empty() ? change.GetLabel() : group].push_back(DescribeChange(change, definitions));
    }
    return groups;
}

HistoryStepText UnderCaption(std::wstring_view caption, std::wstring_view secondText) {
    return {std::wstring(caption), MakeListLines(caption, secondText)};
}

}  // namespace

// The flag marks the caption line. A second text with line breaks in it still makes a single
// ListLine.
std::vector<ListLine> MakeListLines(std::wstring_view caption, std::wstring_view secondText) {
    std::vector<ListLine> lines{{std::wstring(caption), true}};
    if (!secondText.empty()) lines.push_back({std::wstring(secondText)});
    return lines;
}

// Indices start at 0 and labels at 1, so index 0 is shown as 1.
std::wstring FormatTabLabel(int index) {
    return text::kTabLabelPrefix + std::to_wstring(index + 1) + L' ';
}

std::wstring FormatBracketLabel(const CValue& parameter, int value) {
    return std::wstring(parameter.GetLabel()) + L' ' + parameter.FormatValueText(value);
}

std::wstring GetPreviewSummary(const CValueDataList& preview, const CValueList& live, int lineLimit) {
    std::vector<std::wstring> lines;
    for (const CValue& parameter : live) {
        // A value that the preview lacks falls back to the live one and so is not listed as a
        // difference.
        const int value = preview.GetValue(parameter.GetId(), parameter.GetValue());
        if (value == parameter.GetValue() || parameter.GetId() == param::kSettings) continue;
        // Tested only once a further difference has turned up. With a limit of 3, three
        // differences fill three lines, and a fourth adds the ellipsis as an extra line.
        if (std::ssize(lines) == lineLimit) {
            lines.emplace_back(text::kSummaryEllipsis);
            break;
        }
        lines.push_back(std::wstring(parameter.GetLongName()) + L" = " + parameter.FormatValueText(value));
    }
    return Join(lines, L"\r\n");
}

HistoryStepText DescribeHistoryStep(const CHistoryEntry& step, const CValueList& definitions,
                                    const CPresetLibrary& presets) {
    // The selector is looked for first, because applying a preset can change many other values in
    // the same step, and these are then left out of the text.
    const auto selector = std::ranges::find(step.changes, param::kSettings, &CHistoryValueData::GetId);
    if (selector != step.changes.end()) {
        const CPreset* preset = presets.FindPreset(selector->GetValue());
        // If the library does not have the preset, the empty name leaves the caption as the only
        // line.
        return UnderCaption(text::kPresetStep, preset ? preset->GetName() : std::wstring_view());
    }

    const ChangesByGroup groups = GroupChanges(step, definitions);
    if (groups.size() == 1) return UnderCaption(groups.begin()->first, Join(groups.begin()->second, L"\n"));

    HistoryStepText described{text::kMultipleGroupsStep, {}};
    for (const auto& [group, changes] : groups) {
        described.lines.push_back({std::wstring(group), true});
        for (const std::wstring& change : changes) described.lines.push_back({change});
    }
    return described;
}

}  // namespace vx
