/*
 * Drives the preferences dialog through its windows and checks when a newly chosen theme is shown
 * and when it is stored. Both tests reach the dialog from the about box, one by way of the main
 * window's About button and one by way of the host's own about call. They then pick Silver from
 * the theme menu. What is shown is judged from pixels of the main window, what is stored from the
 * preferences read anew.
 */
#include "e2e/WindowTest.h"
#include "support/DialogSteps.h"
#include "support/HostDocuments.h"
#include "support/LockedFile.h"

namespace vx::test {
namespace {

HWND OpenPreferences(CWindowDriver& user) {
    user.Click(user.Find(user.WaitForWindow(L"About Vellumatrix"), L"Preferences"));
    return user.WaitForWindow(L"Preferences");
}

void ChooseSilver(CWindowDriver& user, HWND dialog) {
    ShowPreferencesPage(user, dialog, PreferencesPage::Interface);
    user.Click(user.Find(dialog, L"Select Theme"), Point{150, 10});
    user.ChooseMenuItem(L"Silver");
}

// At the edge of the window and on one of its controls.
ColorTheme GetThemeOnScreen(MainWindow main) {
    // A green value above 128 at pixel (1, 1) counts as light, so this tells Silver from Black but
    // could not tell two light themes apart.
    const auto isLight = [&](HWND window) { return GetGValue(main.user.GetPixel(window, {1, 1})) > 128; };
    EXPECT_EQ(isLight(main.Find(L"Fine")), isLight(main.window));
    return isLight(main.window) ? ColorTheme::Silver : ColorTheme::Black;
}

class Preferences : public CWindowTest {
protected:
    static ColorTheme GetStoredTheme() { return ReadPreferences().GetValueAs<ColorTheme>(pref::kTheme); }
};

TEST_F(Preferences, AThemeShowsAtOnceAndLastsOnlyAfterOK) {
    devhost::Document document = MakeSkin({320, 240});
    RunWindow(document, [](MainWindow main) {
        const auto tryOutSilver = [&](std::wstring_view button) {
            main.Click(L"About");
            const HWND dialog = OpenPreferences(main.user);
            ChooseSilver(main.user, dialog);
            // The dialog is still open here, so the main window must have changed before any
            // button confirmed the choice.
            EXPECT_EQ(GetThemeOnScreen(main), ColorTheme::Silver);
            EXPECT_FALSE(IsWindowEnabled(main.user.Find(dialog, L"Brightness")));
            ClickAndWaitForClose(main.user, dialog, button);
        };
        tryOutSilver(L"Cancel");
        EXPECT_EQ(GetThemeOnScreen(main), ColorTheme::Black);
        EXPECT_EQ(GetStoredTheme(), ColorTheme::Black);
        tryOutSilver(L"OK");
        // The run itself is cancelled after the dialog's OK, so the theme has to last without the
        // filter being accepted.
        main.PressCancel();
    });
    RunWindow(document, [](MainWindow main) { EXPECT_EQ(GetThemeOnScreen(main), ColorTheme::Silver); });
}

// There is no picture for the analysis that follows OK.
TEST_F(Preferences, FromTheHostsAboutBoxAFailedSaveSaysSoAndCanBeRepeated) {
    const std::wstring file = GetSettingsPath() / "Preferences.xml";
    auto lock = LockFileAt(file);
    CWindowDriver::Run([&] { EXPECT_EQ(RunAbout().result, abi::kNoError); },
                       [&](CWindowDriver& user) {
                           const HWND dialog = OpenPreferences(user);
                           ChooseSilver(user, dialog);
                           user.Click(user.Find(dialog, L"OK"));
                           EXPECT_EQ(user.AnswerMessageBox(IDOK),
                                     L"The preferences could not be written to this file:\n\n" + file);
                           // The lock goes while the dialog is still open, so the second OK must
                           // save the earlier choice without Silver being picked again.
                           lock.reset();
                           ClickAndWaitForClose(user, dialog, L"OK");
                       });
    EXPECT_EQ(GetStoredTheme(), ColorTheme::Silver);
}

}  // namespace
}  // namespace vx::test
