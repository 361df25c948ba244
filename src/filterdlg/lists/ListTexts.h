#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/History.h"
#include "model/PresetLibrary.h"

// What the preview tabs and the entries of the lists say.

namespace vx {

// One paragraph of a list entry: a bold heading on one line, or small text that may wrap.
struct ListLine {
    std::wstring text;
    bool heading = false;

    friend bool operator==(const ListLine&, const ListLine&) = default;
};

// The caption as a heading and, unless it is empty, the second text below it.
std::vector<ListLine> MakeListLines(std::wstring_view caption, std::wstring_view secondText);

// "Preview 3 " for the index 2.
std::wstring FormatTabLabel(int index);
// "Fine +4".
std::wstring FormatBracketLabel(const CValue& parameter, int value);

// A line "name = value" for each of the preview's values that differs from the live one. After `lineLimit`
// lines an ellipsis stands for the rest.
std::wstring GetPreviewSummary(const CValueDataList& preview, const CValueList& live, int lineLimit);

struct HistoryStepText {
    std::wstring caption;
    std::vector<ListLine> lines;  // what the list shows; a step in several groups shows no caption
};

// The preset that the step applied, or else its changes under the names of their groups.
HistoryStepText DescribeHistoryStep(const CHistoryEntry& step, const CValueList& definitions,
                                    const CPresetLibrary& presets);

}  // namespace vx
