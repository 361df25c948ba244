/*
 * Operates the preset manager on top of a whole application and checks the presets in its library,
 * the live parameter values and the files on disk. The fixture saves three presets, selects one
 * and then alters a live value, so that giving up the selection shows in that value. Tests may
 * call Drive repeatedly, and each run starts from what the one before left in m_app. ModelRun
 * reads the same root folder separately, which shows what has really been stored.
 */
#include "dialogs/PresetManagerDialog.h"

#include "dialogs/DialogApplication.h"
#include "support/LockedFile.h"

namespace vx::test {
namespace {

using Lines = std::vector<std::wstring>;

// Its list reads: Custom Presets, Anna, Bert, Studio, Cleo.
class PresetManagerDialog : public testing::Test {
protected:
    PresetManagerDialog() {
        Save(L"Anna", L"");
        Save(L"Bert", L"");
        m_app.Live().SetValue(param::kSettings, Save(L"Cleo", L"Studio"));
        // Differs from the 1 stored in all three presets, so an unwanted reload of the selected
        // preset would be noticed.
        m_app.Live().SetValue(param::kFine, 13);
        // Lies outside the application's own folder and reaches the library only when a test picks
        // m_other in the dialog.
        m_other.Write("_Dora.xml", ShortPreset(4, "Dora", 4));
    }

    PresetId Save(const wchar_t* name, const wchar_t* group) {
        return m_app.GetPresets().SavePreset(name, group, L"", MakeValues({{param::kFine, 1}}))->GetId();
    }

    bool Drive(const std::function<void(CWindowDriver&, HWND, CPresetListSteps&)>& script) {
        return m_app.Drive<CPresetManagerDialog>(L"Preset Manager", [&](CWindowDriver& user, HWND window) {
            CPresetListSteps list(user, window);
            script(user, window, list);
        });
    }

    Lines Listed() { return DescribeUserPresets(m_app.GetPresets()); }

    const Lines m_atStart = {L"/Anna=1", L"/Bert=1", L"Studio/Cleo=1"};
    CTemporaryFolder m_root;
    CTemporaryFolder m_other;
    // Must follow m_root, whose path it needs. It is also destroyed first, while the folder still
    // exists.
    CDialogApplication m_app{m_root};
};

// Returns the captions in the fixed order of the loop, separated by single spaces, so a test can
// compare one string.
std::wstring GetEnabledButtons(CWindowDriver& user, HWND window) {
    std::wstring enabled;
    for (const std::wstring caption : {L"Rename", L"Notes", L"Delete", L"Import", L"Export"}) {
        if (IsWindowEnabled(user.Find(window, caption))) enabled += (enabled.empty() ? L"" : L" ") + caption;
    }
    return enabled;
}

TEST_F(PresetManagerDialog, ButtonsAndDeletionFollowTheSelectionAndTheChecks) {
    Drive([&](CWindowDriver& user, HWND window, CPresetListSteps& list) {
        list.Select(0);
        EXPECT_EQ(GetEnabledButtons(user, window), L"Import");
        // Row 0 is a group, and checking it checks Anna and Bert. That enables Delete and Export,
        // while Rename and Notes stay disabled until a single preset is selected.
        list.CheckGroup(0);
        EXPECT_EQ(GetEnabledButtons(user, window), L"Delete Import Export");

        user.Click(user.Find(window, L"Delete"));
        EXPECT_TRUE(user.AnswerMessageBox(IDNO).ends_with(L"the 2 checked presets?\n\n'Anna'\n'Bert'"));
        // Answering No must leave the checks in place, otherwise Delete and Export would be
        // disabled again.
        EXPECT_EQ(GetEnabledButtons(user, window), L"Delete Import Export");

        list.Select(4);  // the checks count, not this
        user.Click(user.Find(window, L"Delete"));
        user.AnswerMessageBox(IDYES);
        EXPECT_EQ(GetEnabledButtons(user, window), L"Import");
        // Rows count in the list as it stands now, without Anna and Bert.
        list.Select(1);
        EXPECT_EQ(GetEnabledButtons(user, window), L"Rename Notes Delete Import");
        ClickAndWaitForClose(user, window, L"Cancel");
    });
    // The deletion holds although the dialog was left with Cancel.
    EXPECT_EQ(Listed(), Lines{L"Studio/Cleo=1"});
}

TEST_F(PresetManagerDialog, ARefusedNameStaysInTheFieldToBeCorrected) {
    EXPECT_TRUE(Drive([&](CWindowDriver& user, HWND window, CPresetListSteps& list) {
        list.Select(1);
        const HWND field = list.Edit(L"Rename", L"");
        list.Commit();
        EXPECT_EQ(user.AnswerMessageBox(IDOK), L"Please specify a name for the preset.");

        // Leaving the field commits too, and that click must not close the dialog.
        user.Type(L"cLEO");
        user.Click(user.Find(window, L"OK"));
        // "cLEO" collides with Cleo although the case differs and Cleo is in the group Studio, so
        // neither case nor group makes a name distinct.
        EXPECT_EQ(user.AnswerMessageBox(IDOK),
                  L"A preset with the specified name already exists. Please specify a different name.");
        EXPECT_EQ(user.GetText(field), L"cLEO");
        EXPECT_EQ(user.GetFocus(), field);
        // Mouse capture belongs to a thread, so it has to be queried on the window's own. No
        // capture means that the interrupted click on OK does not still hold the mouse.
        EXPECT_EQ(user.OnWindowThread(GetCapture), nullptr);

        // Changing only the case of its own name is allowed, as a preset does not collide with
        // itself.
        Retype(user, field, L"ANNA");
        ClickAndWaitForClose(user, window, L"OK");
    }));
    EXPECT_EQ(Listed(), (Lines{L"/ANNA=1", L"/Bert=1", L"Studio/Cleo=1"}));
}

TEST_F(PresetManagerDialog, AnotherFolderIsEditedInPlaceButNeverStoredWithoutOK) {
    const int selected = m_app.Live().GetValue(param::kSettings);
    Drive([&](CWindowDriver& user, HWND window, CPresetListSteps& list) {
        // Saves the preferences while the dialog is open and reads them back as a new run would.
        // The folder being shown must not have slipped into the stored settings, so the original
        // presets have to appear.
        const auto savePreferences = [&] {
            user.OnWindowThread([&] { m_app.SavePreferences(); });
            EXPECT_EQ(DescribeUserPresets(ModelRun(m_root).library), m_atStart);
        };
        PickFolderWith(user, window, L"Import", m_other.GetPath());
        const HWND import = user.WaitForWindow(L"Import Presets");
        CPresetListSteps(user, import).CheckPreset(1);
        savePreferences();
        // Dora was checked for import, but Cancel drops her, as the final list shows.
        ClickAndWaitForClose(user, import, L"Cancel");

        PickFolderWith(user, window, L"Browse", m_other.GetPath());
        user.Find(window, m_other.GetPath() + L'\\');
        savePreferences();
        list.Select(1);
        list.Edit(L"Rename", L"Edda");
        list.Commit();
        ClickAndWaitForClose(user, window, L"Cancel");
    });
    // The rename reached the file at once and Cancel does not undo it, whereas the application
    // returns to its own folder and selection.
    EXPECT_EQ(m_other.List(), Names{"_Edda.xml"});
    EXPECT_EQ(Listed(), m_atStart);
    EXPECT_EQ(m_app.Live().GetValue(param::kSettings), selected);
}

TEST_F(PresetManagerDialog, OnlyARealMoveGivesUpTheSelectedPresetOfTheUser) {
    const auto confirm = [&](const std::wstring& folder) {
        EXPECT_TRUE(Drive([&](CWindowDriver& user, HWND window, CPresetListSteps&) {
            PickFolderWith(user, window, L"Browse", folder);
            ClickAndWaitForClose(user, window, L"OK");
        }));
    };
    CValueList& live = m_app.Live();
    // The presets are already in this folder, so confirming it is no move and the altered 13
    // survives.
    confirm(m_app.GetPreferences().GetDefaultPresetFolder());
    EXPECT_EQ(live.GetValue(param::kFine), 13);

    confirm(m_other.GetPath());
    EXPECT_EQ(Listed(), Lines{L"/Dora=4"});
    // Cleo does not exist in the new folder, so the selection falls back to the default preset and
    // its values are loaded.
    EXPECT_EQ(live.GetValue(param::kSettings), preset::kDefault);
    EXPECT_EQ(live.GetValue(param::kFine),
              m_app.GetPresets().FindPreset(preset::kDefault)->GetValue(param::kFine));

    // This preset comes from neither folder, so it can stay selected when Reset moves the location
    // back.
    live.SetValue(param::kSettings, preset::kGlamour);
    Drive([&](CWindowDriver& user, HWND window, CPresetListSteps&) {
        user.Click(user.Find(window, L"Reset"));
        ClickAndWaitForClose(user, window, L"OK");
    });
    EXPECT_EQ(ModelRun(m_root).preferences.GetPresetLocation(),
              m_app.GetPreferences().GetDefaultPresetFolder());
    EXPECT_EQ(live.GetValue(param::kSettings), preset::kGlamour);
}

TEST_F(PresetManagerDialog, OnlyDeletingTheSelectedPresetGivesItUp) {
    const auto deleteAndConfirm = [&](int row, const std::wstring& name) {
        EXPECT_TRUE(Drive([&](CWindowDriver& user, HWND window, CPresetListSteps& list) {
            list.Select(row);
            user.Click(user.Find(window, L"Delete"));
            EXPECT_EQ(user.AnswerMessageBox(IDYES),
                      L"Are you sure you want to permanently delete the preset '" + name + L"'?");
            ClickAndWaitForClose(user, window, L"OK");
        }));
    };
    CValueList& live = m_app.Live();
    const PresetId cleo = live.GetValue(param::kSettings);
    deleteAndConfirm(1, L"Anna");
    EXPECT_EQ(live.GetValue(param::kSettings), cleo);
    EXPECT_EQ(live.GetValue(param::kFine), 13);

    // Cleo has moved up from row 4 to row 3 because Anna is gone.
    deleteAndConfirm(3, L"Cleo");
    EXPECT_EQ(Listed(), Lines{L"/Bert=1"});
    EXPECT_EQ(live.GetValue(param::kSettings), preset::kDefault);
    EXPECT_EQ(live.GetValue(param::kFine),
              m_app.GetPresets().FindPreset(preset::kDefault)->GetValue(param::kFine));
}

TEST_F(PresetManagerDialog, ALocationThatCannotBeSavedIsNotTakenUp) {
    // Creates the file first, so that there is something to lock.
    m_app.SavePreferences();
    const std::wstring file = m_root.GetPath(kSettingsPath + "Preferences.xml");
    // The lock lasts until the end of the test and so covers the whole run of the dialog.
    const auto lock = LockFileAt(file);
    EXPECT_FALSE(Drive([&](CWindowDriver& user, HWND window, CPresetListSteps&) {
        PickFolderWith(user, window, L"Browse", m_other.GetPath());
        user.Click(user.Find(window, L"OK"));
        EXPECT_EQ(user.AnswerMessageBox(IDOK),
                  L"The preferences could not be written to this file:\n\n" + file);
        // The failed OK leaves the dialog open with the newly picked folder still shown, so it
        // takes Cancel to end it.
        user.Find(window, m_other.GetPath() + L'\\');
        ClickAndWaitForClose(user, window, L"Cancel");
    }));
    EXPECT_EQ(Listed(), m_atStart);
    EXPECT_EQ(m_app.Live().GetValue(param::kFine), 13);
}

}  // namespace
}  // namespace vx::test
