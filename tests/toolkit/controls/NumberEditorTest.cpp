/*
 * Checks how typed, pasted and deleted text changes a number that has to stay in its range, and
 * the tooltip that names this range. The editor works through a CValueHolder, which refers to a
 * CValue or a plain int, so value, holder and editor are created in that order. Accepted edits go
 * straight into the value; refused ones leave it as it was.
 */
#include "toolkit/controls/NumberEditor.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/Value.h"

namespace vx {
namespace {

// The text with "|" at the caret.
std::wstring Shown(const CNumberEditor& editor) {
    // The caret must lie within the text, or insert throws std::out_of_range.
    return editor.FormatValue().insert(editor.GetCaret(), L"|");
}

TEST(NumberEditor, AcceptsOnlyEditsThatLeaveANumberInRange) {
    // Keys: "<" is Backspace, ">" Delete, "+" and "-" the signs, anything else is typed.
    const struct {
        const char* what;
        int minimum, value, anchor, caret;
        std::wstring_view keys, expected;
    } cases[] = {
        {"out of range", 0, 45, 2, 2, L"6", L"45|"},
        {"over a selection", 0, 45, 0, 2, L"7", L"7|"},
        {"over a backward selection", 0, 45, 1, 0, L"7", L"7|5"},
        {"in the middle", 0, 10, 1, 1, L"0", L"10|0"},
        {"nothing before the caret", 0, 45, 0, 0, L"<", L"|45"},
        {"nothing after the caret", 0, 45, 2, 2, L">", L"45|"},
        {"delete", 0, 45, 0, 0, L">", L"|5"},
        {"emptied, then typed afresh", 0, 45, 2, 2, L"<<78", L"78|"},
        {"minus", -100, 12, 3, 3, L"-", L"-12|"},
        {"plus", -100, -12, 3, 3, L"+", L"+12|"},
        {"minus first, on a zero", -100, 0, 1, 1, L"-17", L"-17|"},
        {"minus first, over a selected zero", -100, 0, 0, 1, L"-7", L"-7|"},
        {"minus first, over the whole number", -100, 12, 0, 3, L"-7", L"-7|"},
        {"minus taken back", -100, 0, 1, 1, L"-+7", L"+7|"},
        {"a minus is used once", -100, 0, 1, 1, L"-7<8", L"+8|"},
        {"no negative numbers", 0, 12, 2, 2, L"-", L"12|"},
        {"digits stay in order when a sign appears", -100, 12, 0, 3, L"15", L"+15|"},
        {"a lone sign is zero", -100, -5, 2, 2, L"<", L"0|"},
        {"a digit before the sign", -100, 12, 0, 0, L"5", L"|+12"},
    };
    for (const auto& c : cases) {
        CValue parameter({.min = c.minimum, .max = 100, .initial = c.value});
        // In the Signed format 12 reads +12, so caret 3 is its end; a zero has no sign.
        CValueHolder holder(parameter, c.minimum < 0 ? ValueFormat::Signed : ValueFormat::Plain);
        CNumberEditor editor(holder);
        // The first call sets the fixed end of the selection, the second stretches it: from 1 to 0
        // on 45 selects the 4 backward, and typing 7 then gives 7|5.
        editor.MoveCaret(c.anchor, false);
        editor.MoveCaret(c.caret, true);
        // With the keys -7<8 the minus goes into the 7, Backspace empties the number, and 8 comes
        // out as +8.
        for (const wchar_t key : c.keys) {
            if (key == L'<')
                editor.DeleteBackward();
            else if (key == L'>')
                editor.DeleteForward();
            else if (key == L'+' || key == L'-')
                editor.SetSign(key == L'-');
            else
                editor.Insert({&key, 1});
        }
        EXPECT_EQ(Shown(editor), c.expected) << c.what;
    }
}

TEST(NumberEditor, LongNumbersAndJunkChangeNothing) {
    // The first two wrap round to 7 in 32 and in 64 bits.
    for (const wchar_t* pasted : {L"4294967303", L"18446744073709551623", L"9999999999999999999",
                                  L"-999999999999999999", L"00000000000000000007", L"seven"}) {
        int value = 5;
        CValueHolder holder(value);
        // The widest range an int allows, so that a number wrapped round to 7 would be accepted
        // and show up as a change from 5.
        holder.SetOwnRange(INT_MIN, INT_MAX);
        CNumberEditor editor(holder);
        editor.MoveCaret(1, true);
        editor.Insert(pasted);
        EXPECT_EQ(value, 5) << pasted;
    }
}

TEST(NumberEditor, SurvivesTheValueShrinkingUnderTheSelection) {
    int value = 1000;
    CValueHolder holder(value);
    holder.SetOwnRange(0, 1000);
    CNumberEditor editor(holder);
    editor.MoveCaret(4, false);
    editor.MoveCaret(3, true);
    value = 7;  // NOLINT(clang-analyzer-deadcode.DeadStores): the holder reads it
    // Caret 3 and anchor 4 now lie past the end of the one-digit text; they count as its end, so
    // nothing is selected and the 2 lands after the 7.
    EXPECT_EQ(editor.GetSelectedText(), L"");
    editor.Insert(L"2");
    EXPECT_EQ(Shown(editor), L"72|");
}

TEST(ValueHolder, TooltipNamesTheRange) {
    const auto tooltip = [](int minimum, int maximum, ValueFormat format) {
        CValue parameter({.label = L"Short", .longName = L"Long", .min = minimum, .max = maximum});
        return CValueHolder(parameter, format).GetRangeTooltipText();
    };
    // The long name wins over the label. A range of 0 to 1 is left out, and a holder without a
    // value gives no text.
    EXPECT_EQ(tooltip(0, 100, ValueFormat::Percent), L"Long (0%...100%)");
    EXPECT_EQ(tooltip(-20, 20, ValueFormat::Signed), L"Long (-20...20)");
    EXPECT_EQ(tooltip(0, 1, ValueFormat::Plain), L"Long");
    EXPECT_EQ(CValueHolder().GetRangeTooltipText(), L"");
}

}  // namespace
}  // namespace vx
