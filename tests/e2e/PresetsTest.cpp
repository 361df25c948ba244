/*
 * Plays the life of user presets through the save dialog, the manager and the main window's menu,
 * and compares what the windows show with what the folder holds. Most steps run inside a script
 * passed to a run that is then accepted or cancelled; the checks after it load the folder into a
 * new library, so they see files and not the state of a dialog. Accepted runs also yield the
 * values in force at the end. Where a file or folder is made to fail, the tests expect a message
 * and a state from which the user can go on.
 */
#include <fstream>

#include "e2e/FaultWatch.h"
#include "e2e/WindowTest.h"
#include "model/Strings.h"
#include "platform/Files.h"
#include "support/DialogSteps.h"
#include "support/HostDocuments.h"
#include "support/LockedFile.h"
#include "support/ModelFixture.h"
#include "support/UnreadableFile.h"

namespace vx::test {
namespace {

using Lines = std::vector<std::wstring>;
using enum SaveField;

HWND OpenSaveDialog(MainWindow main) {
    main.Click(L"Save");
    return main.user.WaitForWindow(L"Save Settings");
}

HWND OpenManager(MainWindow main) {
    main.Click(L"Presets");
    return main.user.WaitForWindow(L"Preset Manager");
}

class Presets : public CWindowTest {
protected:
    // Runs the script on a small document and expects the run to end as cancelled, so whatever
    // remains afterwards was saved by the dialogs and not by accepting the filter.
    void Cancelled(const Script& script) {
        devhost::Document document = MakeSkin({320, 240});
        EXPECT_EQ(RunWindow(document, script).result, abi::kUserCancelled);
    }

    // Builds a new library on each call, so a caller sees the folder as it is at that moment.
    // Without an argument it reads the settings folder.
    CPresetLibrary Load(const std::wstring& folder = GetSettingsPath()) const {
        CPresetLibrary library(m_definitions);
        library.LoadPresets(folder);
        return library;
    }

    // Returns the path of its file.
    std::wstring Store(std::wstring_view name, int fine) const {
        // The library is a temporary that ends with this statement, so the path is handed out as a
        // string of its own.
        return Load().SavePreset(name, L"", L"", MakeValues({{param::kFine, fine}}))->GetPath();
    }

    const CValueList m_definitions = MakeParameters();
    const CTemporaryFolder m_elsewhere;
};

TEST_F(Presets, OneWithANonLatinNameIsFoundInTheNextRun) {
    Cancelled([](MainWindow main) {
        main.SetSlider(L"Fine", 12);
        const HWND dialog = OpenSaveDialog(main);
        // Typing starts without finding a field first, which relies on the name field having the
        // focus when the dialog opens.
        main.user.Type(L"Портрет 肖像");
        Retype(main.user, FindField(main.user, dialog, Group), L"Студия");
        ClickAndWaitForClose(main.user, dialog, L"OK");
        main.Find(L"Портрет 肖像");
    });

    const CValueList values = Accepted([](MainWindow main) {
        main.Click(L"Default");
        main.user.WaitForPopup(main.window);
        // End moves to the last entry of the open menu and Return takes it. The search for the
        // name afterwards confirms that this was the saved preset.
        main.user.PressKey(VK_END);
        main.user.PressKey(VK_RETURN);
        main.Find(L"Портрет 肖像");
    });
    // The run that moved the slider was cancelled, so the 12 is meant to arrive here by way of the
    // preset.
    EXPECT_EQ(values.GetValue(param::kFine), 12);
    EXPECT_EQ(DescribeUserPresets(Load()), Lines{L"Студия/Портрет 肖像=12"});
}

TEST_F(Presets, AreRenamedAnnotatedExportedDeletedAndImported) {
    const std::wstring firstPath = Store(L"Draft", 7);
    const CValueList values = Accepted([&](MainWindow main) {
        CWindowDriver& user = main.user;
        const HWND manager = OpenManager(main);
        CPresetListSteps list(user, manager);
        list.Select(1);
        list.Edit(L"Rename", L"Невеста");
        list.Commit();
        // Renaming must move the file as well: the path made from the name Draft is free again.
        EXPECT_TRUE(IsPathFree(firstPath));
        // The angle brackets and the ampersand are markup characters, so the last check of this
        // test shows that they come back from the file unchanged.
        list.Edit(L"Notes", L"<soft> & warm");
        list.Commit();

        list.CheckPreset(1);
        PickFolderWith(user, manager, L"Export", m_elsewhere.GetPath());
        EXPECT_EQ(user.AnswerMessageBox(IDOK), L"1 file copied");

        list.CheckPreset(1);
        user.Click(user.Find(manager, L"Delete"));
        EXPECT_EQ(user.AnswerMessageBox(IDYES),
                  L"Are you sure you want to permanently delete the preset 'Невеста'?");
        // Answering the message box does not mean that the file is already gone, so this polls the
        // folder with a new library until it is empty. Importing earlier could meet the old file
        // and bring up the overwrite question.
        user.WaitUntil("the file to go", [&] { return Load().GetPresets().empty(); });

        // Used twice on the same exported file. The first import finds the name free and copies 1
        // file; the second finds it taken, and answering No leaves 0 files copied.
        const auto import = [&] {
            PickFolderWith(user, manager, L"Import", m_elsewhere.GetPath());
            const HWND dialog = user.WaitForWindow(L"Import Presets");
            CPresetListSteps(user, dialog).CheckGroup(0);
            ClickAndWaitForClose(user, dialog, L"OK");
        };
        import();
        EXPECT_EQ(user.AnswerMessageBox(IDOK), L"1 file copied");
        import();
        EXPECT_EQ(
            user.AnswerMessageBox(IDNO),
            L"There are already some presets with the same names in the destination folder, overwrite?");
        EXPECT_EQ(user.AnswerMessageBox(IDOK), L"0 files copied");

        // The main window offers it although the manager was cancelled.
        ClickAndWaitForClose(user, manager, L"Cancel");
        main.Click(L"Default");
        user.WaitForPopup(main.window);
        user.PressKey(VK_END);
        user.PressKey(VK_RETURN);
        main.Find(L"Невеста");
    });
    // The 7 has travelled from the stored file through renaming, export, deletion and import to
    // the menu choice.
    EXPECT_EQ(values.GetValue(param::kFine), 7);
    ASSERT_EQ(DescribeUserPresets(Load()), Lines{L"/Невеста=7"});
    EXPECT_EQ(Load().GetPresets().front().GetDescription(), L"<soft> & warm");
}

TEST_F(Presets, MovingTheFolderHoldsFromItsOKOnEvenIfTheRunIsCancelled) {
    const auto save = [](MainWindow main, std::wstring_view name) {
        const HWND dialog = OpenSaveDialog(main);
        main.user.Type(name);
        ClickAndWaitForClose(main.user, dialog, L"OK");
    };
    Cancelled([&](MainWindow main) {
        main.SetSlider(L"Fine", 12);
        save(main, L"Home");
        const HWND manager = OpenManager(main);
        PickFolderWith(main.user, manager, L"Browse", m_elsewhere.GetPath());
        ClickAndWaitForClose(main.user, manager, L"OK");
        // Home stays behind in the old folder, so the main window falls back to Default once the
        // manager has taken the new one.
        main.Find(L"Default");
    });
    Cancelled([&](MainWindow main) {
        main.SetSlider(L"Fine", 5);
        save(main, L"Away");
    });
    // The location is stored with a closing backslash, which the path that was picked does not
    // have.
    EXPECT_EQ(ReadPreferences().GetPresetLocation(), m_elsewhere.GetPath() + L'\\');
    EXPECT_EQ(DescribeUserPresets(Load()), Lines{L"/Home=12"});
    EXPECT_EQ(DescribeUserPresets(Load(m_elsewhere.GetPath())), Lines{L"/Away=5"});
}

TEST_F(Presets, DeletingTheSelectedOneInTheManagerBringsBackTheDefault) {
    const CValueList values = Accepted([](MainWindow main) {
        CWindowDriver& user = main.user;
        main.SetSlider(L"Fine", 12);
        const HWND dialog = OpenSaveDialog(main);
        user.Type(L"Home");
        ClickAndWaitForClose(user, dialog, L"OK");
        main.Find(L"Home");

        const HWND manager = OpenManager(main);
        CPresetListSteps(user, manager).Select(1);
        user.Click(user.Find(manager, L"Delete"));
        user.AnswerMessageBox(IDYES);
        ClickAndWaitForClose(user, manager, L"OK");
        main.Find(L"Default");
    });
    EXPECT_EQ(values.GetValue(param::kFine), 0);
}

TEST_F(Presets, AnEarlierOneThatCannotBeReadIsLeftOutOfTheOneImport) {
    const std::filesystem::path earlier = CSettingsFolder(GetUserDataFolder()).GetVersion1Folder().GetPath();
    std::filesystem::create_directories(earlier);
    // A destructor does the clearing because a failing ASSERT leaves the test early. It is
    // declared before the hold on b.hgs, and locals are destroyed in reverse order, so the file is
    // released before the folder is removed.
    const struct RemoveAfterwards {
        const std::filesystem::path& folder;
        ~RemoveAfterwards() { std::filesystem::remove_all(folder); }
    } removeAfterwards{earlier};
    std::ofstream(earlier / "a.hgs", std::ios::binary) << ShortPreset(1, "Old", 1);
    std::ofstream(earlier / "b.hgs", std::ios::binary) << ShortPreset(2, "Held", 2);
    const CUnreadableFile hold(earlier / "b.hgs");

    CFaultWatch watch;
    Filtered(MakeSkin({32, 32}));
    EXPECT_EQ(
        watch.TakeComplaints(),
        std::vector<std::string>{"Vellumatrix: an earlier preset file could not be read and is left out: " +
                                 NarrowToAscii((earlier / "b.hgs").wstring()) + "\r\n"});
    ASSERT_EQ(DescribeUserPresets(Load()), Lines{L"/Old=1"});

    // The earlier a.hgs still lies in its folder, so a second import would bring Old back. The
    // empty list and the absence of a second complaint about b.hgs show that the next run does not
    // import again.
    ASSERT_TRUE(RemoveFile(Load().GetPresets().front().GetPath()));
    Filtered(MakeSkin({32, 32}));
    EXPECT_EQ(DescribeUserPresets(Load()), Lines{}) << "a deleted preset stays deleted";
    EXPECT_EQ(watch.TakeComplaints(), std::vector<std::string>{});
}

TEST_F(Presets, ASaveThatFailsSaysSoAndCanBeRepeated) {
    // This path is only a name until MakeFolder creates it, so the first OK has nowhere to write.
    const std::wstring folder = m_elsewhere.GetPath("unplugged");
    CPreferences preferences = ReadPreferences();
    preferences.SetPresetLocation(folder);
    ASSERT_TRUE(preferences.WritePreferences());

    Cancelled([&](MainWindow main) {
        main.SetSlider(L"Fine", 3);
        const HWND dialog = OpenSaveDialog(main);
        main.user.Type(L"Kept");
        main.user.Click(main.user.Find(dialog, L"OK"));
        EXPECT_EQ(main.user.AnswerMessageBox(IDOK),
                  L"The preset could not be written to this folder:\n\n" + folder);
        // The folder appears while the dialog is still open, and the second OK must save under the
        // name typed before the failure.
        m_elsewhere.MakeFolder("unplugged");
        ClickAndWaitForClose(main.user, dialog, L"OK");
    });
    EXPECT_EQ(DescribeUserPresets(Load(folder)), Lines{L"/Kept=3"});
}

TEST_F(Presets, AFileInUseIsReportedAndStaysAsItWas) {
    const std::wstring path = Store(L"Busy", 1);
    Store(L"Free", 2);
    const auto lock = LockFileAt(path);
    Cancelled([&](MainWindow main) {
        CWindowDriver& user = main.user;
        const HWND manager = OpenManager(main);
        CPresetListSteps list(user, manager);
        // Row 1 is Busy, as the path in the messages below confirms.
        list.Select(1);
        for (const wchar_t* button : {L"Rename", L"Notes"}) {
            const HWND field = list.Edit(button, L"typed");
            list.Commit();
            EXPECT_EQ(user.AnswerMessageBox(IDOK), L"This preset file could not be changed:\n\n" + path);
            // A refused change keeps the field open with the typed text. Escape then drops the
            // edit, so that the next button starts from a closed field.
            EXPECT_TRUE(IsWindowVisible(field));
            EXPECT_EQ(user.GetText(field), L"typed");
            user.PressKey(VK_ESCAPE);
        }

        // Ticking the group puts both presets up for deletion. Free goes, Busy is named in the
        // message, and one locked file does not stop the other from being deleted.
        list.CheckGroup(0);
        user.Click(user.Find(manager, L"Delete"));
        user.AnswerMessageBox(IDYES);
        EXPECT_EQ(user.AnswerMessageBox(IDOK), L"The following could not be deleted:\n\n" + path);
    });
    ASSERT_EQ(DescribeUserPresets(Load()), Lines{L"/Busy=1"});
    EXPECT_EQ(Load().GetPresets().front().GetDescription(), L"");
}

}  // namespace
}  // namespace vx::test
