/*
 * Drives the license agreement and the About box through their windows. The agreement tests clear
 * the stored acceptance, start a filter run and let a script play the user beside it; the outcome
 * is then read from the report, the pixels and the stored preferences. The About tests open
 * further dialogs from the box, once as the host opens it and once from the main window, and check
 * which window owns each dialog.
 */
#include "e2e/WindowTest.h"
#include "support/HostDocuments.h"

namespace vx::test {
namespace {

class Agreement : public CWindowTest {
protected:
    void SetUp() override {
        CWindowTest::SetUp();
        // Has to follow the base set-up: CModuleTest::SetUp erases the settings and stores the
        // license as accepted, which would overwrite this value.
        StorePreference(pref::kLicenseAccepted, false);
    }

    devhost::Report RunSilently(devhost::Document& document,
                                const std::function<void(CWindowDriver&, HWND agreement)>& script) {
        // Filled by the first function and returned only after Run has ended, so both functions
        // can work by reference.
        devhost::Report report;
        CWindowDriver::Run([&] { report = RunFilter(document); },
                           [&](CWindowDriver& user) {
                               const HWND agreement = user.WaitForWindow(L"License Agreement");
                               script(user, agreement);
                               // The script has to close the agreement itself, by a button or a
                               // key; this only waits for it to go.
                               user.WaitForClose(agreement);
                           });
        return report;
    }
};

TEST_F(Agreement, IsAskedForUntilAcceptedAndNothingIsFilteredBefore) {
    const devhost::Document original = MakeSkin({120, 90});
    // One document goes through both refusals and then the acceptance, so a change made by a
    // refused run would show in the comparison with the original.
    devhost::Document document = original;

    const auto decline = [](CWindowDriver& user, HWND window) { user.Click(user.Find(window, L"Decline")); };
    const auto escape = [](CWindowDriver& user, HWND) { user.PressKey(VK_ESCAPE); };
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and the braced list needs a single one.
    for (const auto refuse : {+decline, +escape}) {
        EXPECT_EQ(RunSilently(document, refuse).result, abi::kUserCancelled);
        EXPECT_EQ(MaxDifference(document.colors[0], original.colors[0]), 0);
        EXPECT_FALSE(ReadPreferences().IsOn(pref::kLicenseAccepted));
        EXPECT_FALSE(ReadLastUsed());
    }

    const auto accept = [](CWindowDriver& user, HWND window) {
        // Looks for a sentence of the agreement and for the absence of a raw \par, which together
        // show that the control has interpreted the rich text instead of listing its source.
        const std::wstring shown = user.GetText(user.FindByClass(window, L"RichEdit20A"));
        EXPECT_NE(shown.find(L"The update check."), std::wstring::npos);
        EXPECT_EQ(shown.find(L"\\par"), std::wstring::npos);
        user.Click(user.Find(window, L"Accept"));
    };
    EXPECT_EQ(RunSilently(document, accept).result, abi::kNoError);
    EXPECT_GT(MaxDifference(document.colors[0], original.colors[0]), 0);
    EXPECT_TRUE(ReadPreferences().IsOn(pref::kLicenseAccepted));
}

TEST_F(Agreement, StaysAcceptedWhenTheMainWindowIsCancelled) {
    devhost::Document document = MakeSkin({120, 90});
    CWindowDriver::Run([&] { RunFilter(document, {.playInfo = abi::PlayInfo::ShowDialog}); },
                       [](CWindowDriver& user) {
                           user.Click(user.Find(user.WaitForWindow(L"License Agreement"), L"Accept"));
                           // The acceptance must already be stored when the agreement closes,
                           // because cancelling here ends the run without rendering.
                           MainWindow{user, user.WaitForWindow(L"Vellumatrix")}.PressCancel();
                       });
    EXPECT_TRUE(ReadPreferences().IsOn(pref::kLicenseAccepted));
}

using About = CWindowTest;

// A button of the About box and the title of the window that it opens. The two can differ: "Check
// for Updates" opens "Update".
struct AboutButton {
    const wchar_t* caption;
    const wchar_t* opens;
};
constexpr AboutButton kUpdates{L"Check for Updates", L"Update"};
constexpr AboutButton kPreferences{L"Preferences", L"Preferences"};
constexpr AboutButton kAgreement{L"License Agreement", L"License Agreement"};

// Opens one dialog from the About box, checks it and closes it with OK. The owner is passed in
// because it is not always the About box: some dialogs replace the box and belong to the main
// window.
void VisitDialog(CWindowDriver& user, HWND about, AboutButton button, HWND expectedOwner) {
    user.Click(user.Find(about, button.caption));
    const HWND dialog = user.WaitForWindow(button.opens);
    const HWND ok = user.Find(dialog, L"OK");
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), expectedOwner) << button.caption;
    // Polled, since the script and the dialog run side by side. It has to come before the click on
    // OK, while the dialog still blocks its owner.
    user.WaitUntil("the owner is disabled", [&] { return !IsWindowEnabled(expectedOwner); });
    user.Click(ok);
    user.WaitForClose(dialog);
}

TEST_F(About, OfTheHostStaysOpenUnderItsDialogs) {
    CWindowDriver::Run([&] { EXPECT_EQ(RunAbout().result, abi::kNoError); },
                       [](CWindowDriver& user) {
                           const HWND about = user.WaitForWindow(L"About Vellumatrix");
                           user.Find(about, L"Vellumatrix Plug-in");
                           user.Find(about, L"v2.3.3 (build 2330)");
                           // The updates come up a second time at the end to show that the box
                           // still works after the other dialogs have closed.
                           for (const AboutButton button : {kUpdates, kPreferences, kAgreement, kUpdates})
                               VisitDialog(user, about, button, about);
                           user.Click(user.Find(about, L"OK"));
                           user.WaitForClose(about);
                       });
}

TEST_F(About, OfTheWindowMakesWayForAllButTheAgreement) {
    Accepted([](MainWindow main) {
        main.Find(L"Vellumatrix Plug-in");  // the logo, by its tooltip
        for (const AboutButton button : {kUpdates, kPreferences}) {
            main.Click(L"About");
            const HWND about = main.user.WaitForWindow(L"About Vellumatrix");
            // The agreement goes first because it leaves the About box open. The next dialog
            // closes the box, so each pass of the loop has to open it again.
            VisitDialog(main.user, about, kAgreement, about);
            VisitDialog(main.user, about, button, main.window);
            EXPECT_FALSE(IsWindow(about));
        }
    });
}

}  // namespace
}  // namespace vx::test
