/*
 * Checks the texts that the lists show: the label of a tab in a series, the summary of a preview's
 * values and the description of a history step. The functions under test take parameter
 * definitions and values and return strings, so no window or application is needed. The tables
 * give values in a deliberate order, since that order shows which results are sorted.
 */
#include "filterdlg/lists/ListTexts.h"

#include <gtest/gtest.h>

#include "app/ProductTables.h"
#include "model/ParameterIds.h"

namespace vx::test {
namespace {

using namespace param;

// The product's full set of parameters at their initial values, which the summaries below are
// compared against.
CValueList MakeParameters() {
    CValueList parameters;
    DefineParameters(parameters);
    return parameters;
}

// Tilt can be negative, so a positive value gets a plus sign, while zero has no sign. Hue gets no
// plus, and its label is the short one without the name of its group.
TEST(ListTexts, ABracketLabelIsTheParameterWithItsSignAndUnit) {
    const CValue tilt({.label = L"Tilt", .min = -50, .max = 50, .kind = ValueKind::Percent});
    EXPECT_EQ(FormatBracketLabel(tilt, 10), L"Tilt +10%");
    EXPECT_EQ(FormatBracketLabel(tilt, -5), L"Tilt -5%");
    EXPECT_EQ(FormatBracketLabel(tilt, 0), L"Tilt 0%");
    EXPECT_EQ(FormatBracketLabel(*MakeParameters().FindValue(kMaskHue), 7), L"Hue 7");
}

// With a limit of 2, four differing values give two lines and an ellipsis; exactly two give no
// ellipsis. Fine comes before the mask although it is added after it, so the order is that of the
// parameters. A value of Fine equal to the initial 0 is left out, and so is the preset selector.
TEST(ListTexts, ASummaryNamesTheDifferingValuesUpToItsLimit) {
    const struct {
        const char* what;
        std::vector<CValueData> values;
        const wchar_t* expected;
    } cases[] = {
        {"missing and equal values", {{kFine, 0}}, L""},
        {"the preset selector", {{kSettings, 5}}, L""},
        {"as many as the limit, in the parameters' order",
         {{kApplyMask, 0}, {kFine, 4}},
         L"Fine Detail Smoothing = +4\r\nApply Skin Color Mask = 'Off'"},
        {"more than the limit",
         {{kThreshold, 1}, {kMaskOpacity, 30}, {kSharpness, 2}, {kTint, 3}},
         L"Threshold = 1\r\nSkin Color Mask Opacity = 30%\r\n..."},
    };
    for (const auto& c : cases) {
        CValueDataList preview;
        for (const CValueData& value : c.values) preview.Add(value);
        EXPECT_EQ(GetPreviewSummary(preview, MakeParameters(), 2), c.expected) << c.what;
    }
}

// A change of the preset selector hides the other changes of its step, so Fine is not listed
// beside Glamour. An unknown preset id still gives the caption, but no name below it. Groups are
// sorted by heading, which puts Enhancements first although the mask's opacity changed first;
// within a group the changes keep their order.
TEST(ListTexts, AHistoryStepNamesItsPresetOrItsChangesByGroup) {
    const CValueList parameters = MakeParameters();
    CPresetLibrary presets(parameters);
    // Needed for the first case, which looks up the name of a built-in preset by its id.
    AddBuiltInPresets(presets);

    const struct {
        const char* what;
        std::vector<CValueData> changes;  // each from 0
        const wchar_t* caption;
        const wchar_t* lines;  // headings in brackets
    } cases[] = {
        {"a preset", {{kFine, 2}, {kSettings, preset::kGlamour}}, L"Preset", L"[Preset]|Enhance: Glamour|"},
        {"a preset that is gone", {{kSettings, 12345}}, L"Preset", L"[Preset]|"},
        {"one group",
         {{kMedium, -3}, {kFine, 2}},
         L"Detail Smoothing",
         L"[Detail Smoothing]|Medium from 0 to -3\nFine from 0 to +2|"},
        {"no group",
         {{kRunFromConsole, 1}},
         L"Run From Console",
         L"[Run From Console]|Run From Console from 'Off' to 'On'|"},
        {"two groups, sorted",
         {{kMaskOpacity, 40}, {kSharpness, 5}, {kMaskStatus, 2}},
         L"Multiple Group Changes",
         L"[Enhancements]|Sharpness from 0 to 5|"
         L"[Skin Tones Mask]|Opacity from 0% to 40%|Auto Mask Status from 'Last Used' to 'Custom'|"},
    };
    for (const auto& c : cases) {
        CHistoryEntry step;
        // The 0 is the value before the change, hence "from 0" or "from 'Off'" in the expected
        // lines.
        for (const CValueData& change : c.changes) step.changes.emplace_back(change, 0, parameters);
        const HistoryStepText text = DescribeHistoryStep(step, parameters, presets);
        std::wstring lines;
        // A bar ends each entry. The changes of one group share an entry and are parted by line
        // feeds, which is why "\n" appears between two bars in the expected text.
        for (const ListLine& line : text.lines)
            lines += (line.heading ? L"[" + line.text + L"]" : line.text) + L"|";
        EXPECT_EQ(text.caption, c.caption) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

}  // namespace
}  // namespace vx::test
