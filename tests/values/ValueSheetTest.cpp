/*
 * Checks the text side of the value lists: the printed table of values, the verdict on an ID=VALUE
 * argument, and the storing of such arguments in the preferences file. The first two work on a
 * freshly defined parameter list and touch no file. The storing tests use a temporary folder as
 * the user's root and separate preferences objects for writing and reading, so what they compare
 * has gone through the file.
 */
#include "values/ValueSheet.h"

#include <gtest/gtest.h>

#include "app/ProductTables.h"
#include "support/ModelFixture.h"
#include "support/UnreadableFile.h"

namespace vx {
namespace {

class ValueSheet : public testing::Test {
protected:
    ValueSheet() { DefineParameters(m_parameters); }

    CValueList m_parameters;
};

TEST_F(ValueSheet, ListsEveryValueButTheHeadingsUnderTheirHeadings) {
    const std::string text = DescribeValues(m_parameters);
    // A fragment that spans several lines also proves the order of rows and headings. The last one
    // shows that cnRn follows a blank line with no heading line between.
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
    // The message is a fragment to look for, not always the whole text. Ids are compared with
    // case, so stvb is refused although stvB exists. 999 is read as a number and clamped, while
    // 99999999999, too large for 32 bits, is refused in the same way as a word.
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
        // An empty fragment is found in any message, so the search above proves nothing for Taken;
        // this line demands that its message is empty, and that the other verdicts give one.
        EXPECT_EQ(check.message.empty(), c.verdict == Taken) << c.argument;
    }
}

// What a later run of the module reads from the folder.
CPreferences ReadBack(const CTemporaryFolder& userRoot) {
    // A new object that has read nothing yet, so choices made through other objects can reach it
    // only by way of the file.
    CPreferences preferences{CSettingsFolder(userRoot.GetPath())};
    DefinePreferences(preferences);
    EXPECT_TRUE(preferences.ReadPreferences());
    return preferences;
}

bool Store(const CTemporaryFolder& userRoot, std::initializer_list<std::string_view> arguments,
           std::string& messages) {
    // The file is deliberately not read here: StorePreferences has to do that itself, or the
    // choices already in it would be lost on writing.
    CPreferences preferences{CSettingsFolder(userRoot.GetPath())};
    DefinePreferences(preferences);
    return StorePreferences(preferences, std::vector(arguments), messages);
}

TEST(StorePreferences, SetsThoseNamedAndKeepsTheUsersOtherChoices) {
    const CTemporaryFolder userRoot;
    std::string messages;
    ASSERT_TRUE(Store(userRoot, {"prU1=0"}, messages)) << messages;
    EXPECT_EQ(ReadBack(userRoot).GetValue(pref::kCheckForUpdates), 0);

    {
        // Choices made through another object between two calls of Store; the second call must
        // keep them.
        CPreferences chosen = ReadBack(userRoot);
        chosen.SetValue(pref::kTheme, ColorTheme::Silver);
        chosen.SetPresetLocation(userRoot.GetPath("mine"));
        ASSERT_TRUE(chosen.WritePreferences());
    }
    // An out-of-range value does not fail the call: 99 is stored as 8, with a warning.
    ASSERT_TRUE(Store(userRoot, {"prLa=1", "prTc=99"}, messages));
    EXPECT_EQ(messages, "warning: prTc=99: prTc (Thread Count) goes from 0 to 8, so it is clamped to 8\n");
    const CPreferences stored = ReadBack(userRoot);
    EXPECT_EQ(stored.GetValue(pref::kLicenseAccepted), 1);
    EXPECT_EQ(stored.GetValue(pref::kThreadCount), 8);
    EXPECT_EQ(stored.GetValue(pref::kCheckForUpdates), 0);
    EXPECT_EQ(stored.GetValueAs<ColorTheme>(pref::kTheme), ColorTheme::Silver);
    EXPECT_EQ(stored.GetPresetLocation(), userRoot.GetPath("mine"));
    EXPECT_EQ(stored.GetValue(pref::kThemeBrightness), 80);  // the default, untouched
}

TEST(StorePreferences, WritesNothingWhenAnArgumentIsRefusedOrTheFileUnread) {
    const CTemporaryFolder userRoot;
    std::string messages;
    ASSERT_TRUE(Store(userRoot, {"prU1=0"}, messages));
    // Kept to show that the refused calls below leave the file's content exactly as it was.
    const std::string before = userRoot.Read(kSettingsPath + "Preferences.xml");

    // prLa=1 is valid by itself, but the refused prla=1 beside it keeps both from being stored.
    EXPECT_FALSE(Store(userRoot, {"prLa=1", "prla=1"}, messages));
    EXPECT_NE(messages.find("prla=1: no value has the id prla; the nearest is prLa (License Accepted)\n"),
              std::string::npos)
        << messages;
    EXPECT_FALSE(Store(userRoot, {"prLa=yes"}, messages));
    // Has to come before the file is made unreadable below.
    EXPECT_EQ(userRoot.Read(kSettingsPath + "Preferences.xml"), before);

    const test::CUnreadableFile hold(userRoot.GetPath(kSettingsPath + "Preferences.xml"));
    // Removes the text of the earlier refusals, so that starts_with judges the message of the next
    // call.
    messages.clear();
    // The argument is valid, so it is the unreadable file that fails the call. Writing regardless
    // would lose the prU1=0 stored earlier.
    EXPECT_FALSE(Store(userRoot, {"prLa=1"}, messages));
    EXPECT_TRUE(messages.starts_with("cannot read ")) << messages;
}

}  // namespace
}  // namespace vx
