/*
 * Operates the preferences dialog on a whole application and checks both its labels and the life
 * of a changed setting. A change works on the live preferences at once, Cancel has to restore them
 * and OK has to write them to disk. The analysis counter and the last drawn theme in m_app show
 * which effects reached the application, and ModelRun shows what was stored.
 */
#include "dialogs/VXPreferencesDialog.h"

#include "dialogs/DialogApplication.h"

namespace vx::test {
namespace {

class VXPreferencesDialog : public testing::Test {
protected:
    bool Drive(const std::function<void(CWindowDriver&, HWND)>& script) {
        return m_app.Drive<CVXPreferencesDialog>(L"Preferences", script);
    }

    CTemporaryFolder m_root;
    CDialogApplication m_app{m_root};
    // Refers into m_app and must therefore be declared after it.
    CPreferences& m_preferences = m_app.GetPreferences();
};

TEST_F(VXPreferencesDialog, NamesTheGrayOfEachBackground) {
    const struct {
        int last;
        const wchar_t* name;
        const wchar_t* next;
    } borders[] = {
        {5, L"Black", L"Very Dark Gray"},        {20, L"Very Dark Gray", L"Dark Gray"},
        {40, L"Dark Gray", L"Medium Gray"},      {60, L"Medium Gray", L"Light Gray"},
        {80, L"Light Gray", L"Very Light Gray"}, {95, L"Very Light Gray", L"White"},
    };
    // Makes the two labels differ at the start, as they are looked up by their text. The handles
    // remain valid when the text changes later.
    m_preferences.SetValue(pref::kThumbnailBackground, 0);
    Drive([&](CWindowDriver& user, HWND window) {
        ShowPreferencesPage(user, window, PreferencesPage::Interface);
        const HWND label = user.Find(window, L"Medium Gray");
        const HWND thumbnailLabel = user.Find(window, L"Black");
        user.Click(user.Find(window, L"Main Preview"), Point{20, 10});
        for (const auto& border : borders) {
            // Starts one below the border, so the first key press reaches the last value of a name
            // and the second the first value of the next. For 5 that is 4, then 5 as Black and 6
            // as Very Dark Gray.
            user.OnWindowThread([&] { m_preferences.SetValue(pref::kPreviewBackground, border.last - 1); });
            user.PressKey(VK_UP);
            EXPECT_EQ(user.GetText(label), border.name);
            user.PressKey(VK_UP);
            EXPECT_EQ(user.GetText(label), border.next);
        }
        EXPECT_EQ(user.GetText(thumbnailLabel), L"Black");
    });
}

TEST_F(VXPreferencesDialog, ResetIsTakenBackByCancelAndSavedByOK) {
    // Taken before the loop below changes anything, so it still holds the defaults.
    const CValueDataList defaults(m_preferences);
    // Moves each preference away from its default: to its maximum, or to its minimum where the
    // default is the maximum. Reset then has something to change everywhere.
    for (CValue& value : m_preferences)
        value.SetValue(value.GetDefault() == value.GetMax() ? value.GetMin() : value.GetMax());
    const CValueDataList before(m_preferences);

    EXPECT_FALSE(Drive([&](CWindowDriver& user, HWND window) {
        ShowPreferencesPage(user, window, PreferencesPage::Interface);
        const HWND brightness = user.Find(window, L"Brightness");
        EXPECT_FALSE(IsWindowEnabled(brightness));
        user.Click(user.Find(window, L"Reset"));
        EXPECT_TRUE(IsWindowEnabled(brightness));
        // Reset redraws the main window before OK is pressed. The value is read on the window's
        // thread because the redraw writes it there.
        EXPECT_EQ(user.OnWindowThread([&] { return m_app.themeOfMainWindow; }), ColorTheme::Black);
        user.PressKey(VK_ESCAPE);
        user.WaitForClose(window);
    }));
    EXPECT_TRUE(CollectChangedValues(before, CValueDataList(m_preferences)).empty());
    // Cancel has to redraw as well, otherwise the main window would keep the theme of the
    // abandoned Reset.
    EXPECT_EQ(m_app.themeOfMainWindow, ColorTheme::Silver);
    EXPECT_EQ(m_root.List(kSettingsPath), Names());
    EXPECT_EQ(m_app.analyses, 0);

    EXPECT_TRUE(Drive([&](CWindowDriver& user, HWND window) {
        user.Click(user.Find(window, L"Reset"));
        ClickAndWaitForClose(user, window, L"OK");
    }));
    // Confirming triggers exactly one analysis, although many values changed together.
    EXPECT_EQ(m_app.analyses, 1);
    const ModelRun next(m_root);
    EXPECT_EQ(CollectChangedValues(before, CValueDataList(next.preferences)).size(), 16U);
    for (const FourCCId id : {pref::kTheme, pref::kThreadCount, pref::kDefaultLatitude, pref::kLanguage})
        EXPECT_EQ(next.preferences.GetValue(id), defaults.GetValue(id));
    // Reset passes over these: they keep the altered values from before instead of returning to
    // their defaults.
    for (const FourCCId id : {pref::kLicenseAccepted, pref::kCheckForUpdates, pref::kWindowWidth})
        EXPECT_EQ(next.preferences.GetValue(id), before.GetValue(id));
}

}  // namespace
}  // namespace vx::test
