#include "values/ValueSheet.h"

#include <gtest/gtest.h>

#include "app/ProductTables.h"

namespace vx {
namespace {

class ValueSheet : public testing::Test {
protected:
    ValueSheet() { DefineParameters(m_parameters); }

    CValueList m_parameters;
};

TEST_F(ValueSheet, ListsEveryValueButTheHeadingsUnderTheirHeadings) {
    const std::string text = DescribeValues(m_parameters);
    for (const char* line : {
             "id    range     default  label\n",
             "stvS  0..40           0  Filter Settings\n\nDetail Smoothing\nstvN  -20..20         0  Fine\n",
             "stvB  0..40          20  Threshold\n",
             "vxPs  0..3            0  Portrait Size: 0 Auto Detect, 1 Small (4x6 - 8x10), 2 Medium (8x10 - "
             "11x16), 3 Large (11x16 and larger)\n\nSkin Tones Mask\n",
             "vxMk  0..1            1  Apply Skin Color Mask: 0 off, 1 on\n",
             "vxSo  0..100 %      100  Opacity\n",
             "pdOt  0..1            0  Output Type: 0 Current Preview, 1 All Previews\n\ncnRn  0..1 ",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    // A line for each of the 38 rows but the four headings, and a heading line and a blank one before each
    // of the five groups, the last of them nameless.
    EXPECT_EQ(std::ranges::count(text, '\n'), 1 + 34 + 4 * 2 + 1);
}

TEST_F(ValueSheet, SaysWhatTheModuleMakesOfAValue) {
    using enum ValueCheck::Verdict;
    const struct {
        const char* argument;
        ValueCheck::Verdict verdict;
        const char* message;
    } cases[] = {
        {"stvB=28", Taken, ""},
        {"stvN=+5", Taken, ""},
        {"stvN=-20", Taken, ""},
        {"vxMk=0", Taken, ""},
        {"stvB=999", Changed, "stvB=999: stvB (Threshold) goes from 0 to 40, so it is clamped to 40"},
        {"st4V=-21", Changed, "st4V=-21: st4V (Warmth) goes from -20 to 20, so it is clamped to -20"},
        {"vxMk=-3", Changed, "vxMk=-3: vxMk (Apply Skin Color Mask) goes from 0 to 1, so it is clamped to 0"},
        {"stvb=28", Refused, "stvb=28: no value has the id stvb; the nearest is stvB (Threshold)"},
        {"zzzz=5", Refused, "zzzz=5: no value has the id zzzz; the nearest is qzBl (Softness)"},
        {"vxsO=5", Refused, "the nearest is vxSo (Opacity)"},
        {"kwYH=1", Refused, "no value has the id kwYH"},
        {"stvB=much", Refused, "stvB=much needs a whole number"},
        {"stvB=", Refused, "stvB= needs a whole number"},
        {"stvB=99999999999", Refused, "needs a whole number"},
        {"stvB28", Refused, "stvB28 is not ID=VALUE"},
    };
    for (const auto& c : cases) {
        const ValueCheck check = CheckValue(m_parameters, c.argument);
        EXPECT_EQ(check.verdict, c.verdict) << c.argument;
        EXPECT_NE(check.message.find(c.message), std::string::npos) << check.message;
        EXPECT_EQ(check.message.empty(), c.verdict == Taken) << c.argument;
    }
}

}  // namespace
}  // namespace vx
