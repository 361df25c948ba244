/*
 * Operates the dialog that saves the current settings as a preset, and checks what its fields
 * start with, what it refuses and what it stores. The dialog works on the live values of m_app,
 * and the tests then read the result through ReadSelected, which loads the root folder anew. That
 * works only because the dialog selects the preset it has just saved: the lookup uses the live
 * selection.
 */
#include "dialogs/SaveParameterDialog.h"

#include "dialogs/DialogApplication.h"

namespace vx::test {
namespace {

using enum SaveField;

class SaveParameterDialog : public testing::Test {
protected:
    bool Drive(const std::function<void(CWindowDriver&, HWND)>& script) {
        return m_app.Drive<CSaveParameterDialog>(L"Save Settings", script);
    }

    // The selected preset as the next run will read it.
    CPreset ReadSelected() {
        const ModelRun next(m_root);
        const CPreset* preset = next.library.FindPreset(m_app.Live().GetValue(param::kSettings));
        // The preset belongs to the local ModelRun, so it is returned as a copy. If it is missing,
        // an empty preset makes the expectations fail instead of a null pointer being followed.
        return preset ? *preset : CPreset();
    }

    CTemporaryFolder m_root;
    CDialogApplication m_app{m_root};
};

TEST_F(SaveParameterDialog, StartsFromTheSelectedPresetAndSuggestsTheOthers) {
    const auto save = [&](const wchar_t* name, const wchar_t* group) {
        return m_app.GetPresets().SavePreset(name, group, L"Soft", MakeValues({{param::kFine, 1}}))->GetId();
    };
    save(L"Groom", L"Weddings");
    save(L"Baby", L"Studio");
    save(L"Loose", L"");
    const PresetId bride = save(L"Bride", L"Weddings");

    m_app.Live().SetValue(param::kSettings, bride);
    Drive([&](CWindowDriver& user, HWND window) {
        EXPECT_EQ(user.GetText(FindField(user, window, Name)), L"Bride");
        EXPECT_EQ(user.GetText(FindField(user, window, Group)), L"Weddings");
        EXPECT_EQ(user.GetText(FindField(user, window, Notes)), L"Soft");
        EXPECT_EQ(user.GetFocus(), FindField(user, window, Name));
    });

    m_app.Live().SetValue(param::kSettings, preset::kDefault);
    Drive([&](CWindowDriver& user, HWND window) {
        EXPECT_EQ(user.GetText(FindField(user, window, Name)), L"Default");
        // Opens the field's list with the Down key, clicks near the top of the popup to take the
        // first entry, and returns the text the field then holds.
        const auto chooseFirst = [&](SaveField field) {
            user.Click(FindField(user, window, field));
            user.PressKey(VK_DOWN);
            user.Click(user.WaitForPopup(window), Point{40, 10});
            return user.GetText(FindField(user, window, field));
        };
        EXPECT_EQ(user.GetText(FindField(user, window, Group)), L"");
        // Baby was saved after Groom, so the suggestions do not follow the order of saving.
        EXPECT_EQ(chooseFirst(Name), L"Baby");
        EXPECT_EQ(chooseFirst(Group), L"Studio");  // neither "" nor "Generic Presets"
    });
}

TEST_F(SaveParameterDialog, NeedsANameOrAGroupAndStoresOnlyTheCheckedSubsets) {
    m_app.Live().SetValue(param::kMaskHue, 77);
    EXPECT_TRUE(Drive([&](CWindowDriver& user, HWND window) {
        // This OK must not close the dialog, because the script goes on to type into it.
        user.Click(user.Find(window, L"OK"));
        Retype(user, FindField(user, window, Group), L"Only");
        // The subsets start out checked, so these clicks clear all three and the next OK is
        // refused.
        for (const wchar_t* subset : {L"Detail Smoothing", L"Skin Tones Mask", L"Enhancements"})
            user.Click(user.Find(window, subset));
        user.Click(user.Find(window, L"OK"));
        EXPECT_EQ(user.AnswerMessageBox(IDOK), L"Please check at least one of the settings subsets.");

        user.Click(user.Find(window, L"Skin Tones Mask"));
        ClickAndWaitForClose(user, window, L"OK");
    }));

    const CPreset saved = ReadSelected();
    // Only the group was typed, and its text also serves as the name.
    EXPECT_EQ(saved.GetName(), L"Only");
    // The loop below would pass on an empty preset, so this line shows that the mask values were
    // stored at all.
    EXPECT_EQ(saved.GetValue(param::kMaskHue), 77);
    for (const CValueData& value : saved)
        EXPECT_EQ(m_app.Live().FindValue(value.GetId())->GetGroup(), param::kMaskGroup);
}

TEST_F(SaveParameterDialog, CutsLongTextsBetweenCharacters) {
    EXPECT_TRUE(Drive([&](CWindowDriver& user, HWND window) {
        const auto paste = [&](SaveField field, const std::wstring& text) {
            // Sets the text directly, since a length limit on an edit control restrains typing but
            // not this call.
            SetWindowTextW(FindField(user, window, field), text.c_str());
        };
        paste(Name, std::wstring(250, L'n'));
        // 250 characters are cut to 199. The group has 198 letters and a character of two UTF-16
        // units; a cut at 199 would split that pair, so it is dropped whole and 198 remain. Notes
        // are cut at 499.
        paste(Group, std::wstring(198, L'g') + L"\U0001F470");
        paste(Notes, std::wstring(600, L'x'));
        ClickAndWaitForClose(user, window, L"OK");
    }));

    const CPreset saved = ReadSelected();
    EXPECT_EQ(saved.GetName(), std::wstring(199, L'n'));
    EXPECT_EQ(saved.GetGroup(), std::wstring(198, L'g'));
    EXPECT_EQ(saved.GetDescription(), std::wstring(499, L'x'));
}

}  // namespace
}  // namespace vx::test
