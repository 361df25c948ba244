/*
 * Plays a user at the bracketing dialog and checks which four preferences it leaves behind. Drive
 * stores the starting choices, runs the dialog modally, hands the test's script the open window
 * and returns whether the dialog was accepted. Expectations inside a script look at the controls,
 * while those after Drive look at the preferences, in memory or read back from the test's own
 * settings folder.
 */
#include "dialogs/BracketingDialog.h"

#include <gtest/gtest.h>

#include <array>

#include "app/ProductTables.h"
#include "model/ParameterIds.h"
#include "model/Preferences.h"
#include "support/TemporaryFolder.h"
#include "support/WindowDriver.h"

namespace vx::test {
namespace {

using Choices = std::array<int, 4>;
// This order gives a Choices its meaning: parameter, number of previews, step, replace flag.
// {param::kFine, 3, 4, 1} is therefore Fine with three previews, step 4 and replacing switched on.
constexpr Choices kPreferenceIds{pref::kBracketingParameter, pref::kBracketingPreviews, pref::kBracketingStep,
                                 pref::kBracketingReplace};

struct OpenDialog {
    CWindowDriver& user;
    HWND window;

    void Click(std::wstring_view caption) const { user.Click(user.Find(window, caption)); }
    void Open(std::wstring_view list) const { user.Click(user.Find(window, list), Point{200, 10}); }
    void Choose(std::wstring_view list, std::wstring_view item) const {
        Open(list);
        user.ChooseMenuItem(item);
    }
    // With brackets around the chosen one.
    std::wstring Entries(std::wstring_view list) const {
        Open(list);
        std::wstring entries;
        // An item without text still adds its semicolon, which is why ";;" in an expected string
        // stands for one empty item.
        for (const MenuItem& item : user.GetMenuItems())
            entries += (item.checked ? L"[" + item.text + L"]" : item.text) + L";";
        // Escape leaves the menu without choosing, so reading the entries changes nothing and the
        // next list can be opened.
        user.PressKey(VK_ESCAPE);
        return entries;
    }
};

class BracketingDialog : public testing::Test {
protected:
    BracketingDialog() {
        DefineParameters(m_parameters);
        DefinePreferences(m_preferences);
    }

    bool Drive(const Choices& before, const std::function<void(OpenDialog)>& script) {
        for (std::size_t i = 0; i < before.size(); ++i) m_preferences.SetValue(kPreferenceIds[i], before[i]);
        CBracketingDialog dialog(m_preferences, m_parameters);
        bool accepted = false;
        // The first callable stays in DoModal while the second plays the user. The window is found
        // by its title, so both must use the same one.
        CWindowDriver::Run([&] { accepted = dialog.DoModal(nullptr, L"Bracketing"); },
                           [&](CWindowDriver& user) {
                               script({user, user.WaitForWindow(L"Bracketing")});
                           });
        return accepted;
    }

    static Choices GetChoices(const CPreferences& preferences) {
        // Starts as a copy of the ids, and the loop then swaps each id for its value, which keeps
        // the order of kPreferenceIds.
        Choices choices = kPreferenceIds;
        for (int& choice : choices) choice = preferences.GetValue(choice);
        return choices;
    }

    CTemporaryFolder m_folder;
    CValueList m_parameters;
    // Must stay below m_folder, whose path its initializer needs, because members are initialized
    // in the order of their declaration.
    CPreferences m_preferences{CSettingsFolder(m_folder.GetPath())};
};

TEST_F(BracketingDialog, StoresTheStepThatItShowsAfterTheListHasChanged) {
    EXPECT_TRUE(Drive({param::kFine, 3, 4, 1}, [](OpenDialog dialog) {
        EXPECT_EQ(dialog.Entries(L"Bracketing Step: "), L"2;[4];6;8;10;");
        // Opacity brings a list in percent that has no 4, so the selection falls to its first
        // entry, 5%. The script never picks a step itself, and the 5 expected at the end can only
        // come from this change.
        dialog.Choose(L"Parameter: ", L"Opacity");
        EXPECT_EQ(dialog.Entries(L"Bracketing Step: "), L"[5%];10%;15%;20%;25%;30%;");
        dialog.Choose(L"Number of Previews: ", L"7");
        dialog.Click(L"Replace open previews");
        dialog.Click(L"OK");
    }));
    // A second object reads the file again, so the check covers what was written and not just what
    // m_preferences holds.
    CPreferences stored(m_preferences.GetSettingsFolder());
    DefinePreferences(stored);
    ASSERT_TRUE(stored.ReadPreferences());
    EXPECT_EQ(GetChoices(stored), (Choices{param::kMaskOpacity, 7, 5, 0}));
}

TEST_F(BracketingDialog, ReplacesStoredChoicesThatAreNotOfferedButOnlyOnOK) {
    // Neither the parameter nor the numbers 4 and 7 are offered. OK turns them into Fine, 3 and 2,
    // the replacements expected below, while the valid flag 1 stays.
    constexpr Choices kStale{param::kPortraitSize, 4, 7, 1};
    EXPECT_FALSE(Drive(kStale, [](OpenDialog dialog) {
        EXPECT_TRUE(
            dialog.Entries(L"Parameter: ").starts_with(L"[Fine];Medium;Large;Threshold;;Feathering;"));
        // Makes a real change before Cancel, so the test also shows that a choice made by hand is
        // dropped.
        dialog.Choose(L"Bracketing Step: ", L"8");
        dialog.Click(L"Cancel");
    }));
    EXPECT_EQ(GetChoices(m_preferences), kStale);

    EXPECT_TRUE(Drive(kStale, [](OpenDialog dialog) { dialog.Click(L"OK"); }));
    EXPECT_EQ(GetChoices(m_preferences), (Choices{param::kFine, 3, 2, 1}));
}

TEST_F(BracketingDialog, AnEnumerationHasNeitherStepNorCount) {
    constexpr FourCCId kId = FourCC("enum");
    // Has to be added before Drive, which builds the dialog from m_parameters.
    m_parameters.Add(CValue({.id = kId,
                             .label = L"Kind",
                             .max = 2,
                             .kind = ValueKind::Enumeration,
                             .level = ValueLevel::Parameter}));
    Drive({kId, 3, 2, 1}, [](OpenDialog dialog) {
        const auto countEnabled = [&] {
            // Adds two BOOL results: 0 means that both controls are disabled, 2 that both are
            // enabled.
            return IsWindowEnabled(dialog.user.Find(dialog.window, L"Bracketing Step: ")) +
                   IsWindowEnabled(dialog.user.Find(dialog.window, L"Number of Previews: "));
        };
        EXPECT_EQ(countEnabled(), 0);
        dialog.Choose(L"Parameter: ", L"Fine");
        EXPECT_EQ(countEnabled(), 2);
    });
}

TEST_F(BracketingDialog, SaysWhenTheChoicesCannotBeSavedAndUsesThemAllTheSame) {
    m_folder.Write("glowHaven", "a file in the way of the settings folder");
    EXPECT_TRUE(Drive({param::kFine, 3, 2, 1}, [](OpenDialog dialog) {
        dialog.Choose(L"Number of Previews: ", L"5");
        dialog.Click(L"OK");
        // The message names the file that could not be written, and it has to be answered before
        // the dialog can close.
        EXPECT_NE(dialog.user.AnswerMessageBox(IDOK).find(L"Preferences.xml"), std::wstring::npos);
        dialog.user.WaitForClose(dialog.window);
    }));
    // The 5 is in effect in memory although it never reached the disk.
    EXPECT_EQ(GetChoices(m_preferences), (Choices{param::kFine, 5, 2, 1}));
}

}  // namespace
}  // namespace vx::test
