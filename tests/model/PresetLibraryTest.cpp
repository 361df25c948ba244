/*
 * Exercises the preset library on a real temporary folder: which files it lists, how it names
 * them, and how saving, renaming and deleting keep the list in memory and the files in step. Most
 * tests change presets through the library, compare Describe for the state in memory, and then
 * call Reload to see what the disk really holds. The import tests at the end work with ModelRun
 * instead, where each object stands for one start of the program on the same root folder.
 */
#include "model/PresetLibrary.h"

#include <set>

#include "support/ModelFixture.h"
#include "support/UnreadableFile.h"

namespace vx {
namespace {

using test::CUnreadableFile;

using Lines = std::vector<std::wstring>;

// Presets are described as group/name=fine, so "G/Soft=1" is Soft in group G with kFine at 1.
// Built-in presets are left out of that description.
class PresetLibrary : public testing::Test {
protected:
    // The built-in presets go in first and stay in front of those from files. Reload then points
    // the library at the folder, without which Save would have nowhere to write.
    PresetLibrary() {
        AddBuiltInPresets(m_library);
        Reload();
    }

    // 0 when it failed.
    PresetId Save(std::wstring_view group, std::wstring_view name, int fine) {
        const CPreset* saved = m_library.SavePreset(name, group, L"", MakeValues({{param::kFine, fine}}));
        return saved ? saved->GetId() : 0;
    }

    Lines Describe() const { return DescribeUserPresets(m_library); }

    Lines Reload() {
        m_library.LoadPresets(m_folder.GetPath());
        return Describe();
    }

    // A folder in a file's place can be neither replaced nor removed, not even by root.
    void Block(const std::string& name) {
        m_folder.Remove(name);
        m_folder.MakeFolder(name);
    }

    const CTemporaryFolder m_folder;
    const CValueList m_parameters = MakeParameters();
    // Built from m_parameters, so it must be declared after it.
    CPresetLibrary m_library{m_parameters};
};

TEST_F(PresetLibrary, ListsTheBuiltInPresetsAndThenTheFilesByName) {
    m_folder.Write("b.xml", ShortPreset(1, "b", 1));
    m_folder.Write("A.hgs", ShortPreset(2, "A", 2));
    m_folder.Write("C_NotLastUsed.XML", ShortPreset(3, "C", 3));
    m_folder.Write("d_LastUsed.xml", ShortPreset(4, "d", 4));
    m_folder.Write("e Last Used.hgs", ShortPreset(5, "e", 5));
    // These stay out of the list: the two names of the last used settings, a file with another
    // extension, and a folder whose name merely ends in .xml. Names that only contain "LastUsed",
    // like the two above, are ordinary presets.
    for (const char* name : {"LastUsed.xml", "Last Used.hgs", "f.xml.bak", "folder.xml/g.xml"})
        m_folder.Write(name, ShortPreset(6, "hidden", 6));
    m_folder.Write("nameless.xml", ShortPreset(7, "", 7));

    // Sorted by file name without regard to case; a plain comparison would put A and C before b.
    // The preset without a name is dropped.
    EXPECT_EQ(Reload(), (Lines{L"/A=2", L"/b=1", L"/C=3", L"/d=4", L"/e=5"}));
    EXPECT_EQ(m_library.GetPresets().size(), 8U + 5U);
    EXPECT_EQ(m_library.GetPresets().front().GetId(), preset::kDefault);
}

TEST_F(PresetLibrary, NamesAFileAfterTheGroupAndTheName) {
    // Group and name are joined by an underscore, and characters such as a slash, a dot or é
    // become underscores. For the second preset that makes 2 + 1 + 4 = 7 of them. Without a name,
    // the group serves as the name as well.
    Save(L"My/Set", L"a.b", 1);
    Save(L"..", L"..\\é", 2);
    Save(L"Only", L"", 3);
    EXPECT_EQ(m_folder.List(), (Names{"My_Set_a_b.xml", "Only_Only.xml", "_______.xml"}));

    const std::wstring longest(199, L'x');
    // Both parts joined would make 399 characters, more than common file systems allow in one
    // name, so the file name has to be shortened while the preset stays readable.
    EXPECT_NE(Save(longest, longest, 4), 0);
    EXPECT_EQ(Reload().size(), 4U);
}

TEST_F(PresetLibrary, SavingUnderAKnownNameReplacesThatPresetButNeverABuiltInOne) {
    const PresetId first = Save(L"G", L"SOFT SKIN", 1);
    const PresetId second = Save(L"G", L"Soft skin", 2);
    Save(L"G", L"Default", 3);

    // The replacement comes with an id of its own, and the old id is gone.
    EXPECT_EQ(m_library.FindPreset(first), nullptr);
    // In memory the order is that of saving; after a reload it is that of the file names, so
    // Default moves to the front. The user's Default exists beside the built-in one.
    EXPECT_EQ(Describe(), (Lines{L"G/Soft skin=2", L"G/Default=3"}));
    EXPECT_EQ(Reload(), (Lines{L"G/Default=3", L"G/Soft skin=2"}));
    EXPECT_NE(m_library.FindPreset(second), nullptr);
    EXPECT_NE(m_library.FindPreset(preset::kDefault), nullptr);
}

TEST_F(PresetLibrary, NamesDifferingOnlyInCaseAreOneInEveryScript) {
    const std::pair<std::wstring, std::wstring> names[] = {
        {L"ÉTÉ DORÉ", L"été doré"}, {L"ŁÓDŹ", L"łódź"}, {L"НЕВЕСТА", L"невеста"}, {L"ΠΟΡΤΡΈΤΟ", L"πορτρέτο"}};
    // Lives in another group, so the failed renames below show that a name counts as taken across
    // groups.
    const PresetId other = Save(L"H", L"Other", 0);
    Lines expected{L"H/Other=0"};
    for (const auto& [upper, lower] : names) {
        Save(L"G", upper, 1);
        Save(L"G", lower, 2);
        EXPECT_FALSE(m_library.RenamePreset(other, upper)) << "taken";
        expected.push_back(L"G/" + lower + L"=2");
    }
    EXPECT_EQ(Describe(), expected);
    EXPECT_EQ(m_folder.List().size(), std::size(names) + 1) << "each saved again into its own file";

    Lines reloaded = Reload();
    // The reload follows file names, which for these scripts are mostly underscores and numbers,
    // so both lists are sorted before they are compared.
    std::ranges::sort(reloaded);
    std::ranges::sort(expected);
    EXPECT_EQ(reloaded, expected);
}

TEST_F(PresetLibrary, SavingIntoAnotherGroupLeavesTheEarlierFile) {
    Save(L"A", L"Soft", 1);
    Save(L"B", L"Soft", 2);
    Save(L"A", L"Soft", 3);
    // Saving replaces the entry of the same name in memory even if its group differs, but the file
    // of the other group stays and returns with the reload.
    EXPECT_EQ(Describe(), Lines{L"A/Soft=3"});
    EXPECT_EQ(Reload(), (Lines{L"A/Soft=3", L"B/Soft=2"}));
    // With both loaded, the one in the same group is replaced and A/Soft is left alone.
    Save(L"B", L"Soft", 4);
    EXPECT_EQ(Reload(), (Lines{L"A/Soft=3", L"B/Soft=4"}));
}

TEST_F(PresetLibrary, PresetsWithOneFileNameAreNumberedAndKeepTheirFiles) {
    const PresetId day = Save(L"G", L"День", 1);
    Save(L"G", L"Ночь", 2);
    // The library has not loaded this file and must notice it on the disk: the third preset skips
    // number 3 and takes 4.
    m_folder.Write("G______3.xml", ShortPreset(1, "saved by another host", 0));
    Save(L"G", L"Утро", 3);
    EXPECT_EQ(m_folder.List(), (Names{"G_____.xml", "G______2.xml", "G______3.xml", "G______4.xml"}));

    // Frees the name without a number. Had the second save below begun a new file and left the old
    // one, the reload would show that preset twice.
    ASSERT_TRUE(m_library.DeletePreset(day));
    Save(L"G", L"Ночь", 4);
    EXPECT_EQ(Reload(), (Lines{L"G/Ночь=4", L"/saved by another host=0", L"G/Утро=3"}));
}

TEST_F(PresetLibrary, WhatCannotBeSavedChangesNothing) {
    const PresetId id = Save(L"G", L"Soft", 1);
    EXPECT_EQ(Save(L"", L"", 2), 0);
    EXPECT_FALSE(m_library.SavePreset(L"Soft", L"G", L"", {})) << "it would not be read back";

    // Removes the temporary folder itself, so every write from here on fails. The list must then
    // keep its old state, including the description.
    m_folder.Remove("");
    EXPECT_EQ(Save(L"G", L"Soft", 2), 0);
    EXPECT_EQ(Save(L"G", L"New", 2), 0);
    EXPECT_FALSE(m_library.RenamePreset(id, L"Other"));
    EXPECT_FALSE(m_library.SetPresetDescription(id, L"Notes"));
    EXPECT_EQ(Describe(), Lines{L"G/Soft=1"});
    EXPECT_EQ(m_library.FindPreset(id)->GetDescription(), L"");
}

TEST_F(PresetLibrary, APresetStaysWhileItsFileCannotBeRemoved) {
    const PresetId id = Save(L"G", L"Soft", 1);
    // Now neither deleting nor renaming can get rid of the old path. The rename must also leave no
    // new file behind, as the list of files below confirms.
    Block("G_Soft.xml");
    EXPECT_FALSE(m_library.DeletePreset(id));
    EXPECT_FALSE(m_library.RenamePreset(id, L"Other"));
    EXPECT_FALSE(m_library.DeletePreset(preset::kDefault));
    EXPECT_EQ(Describe(), Lines{L"G/Soft=1"});
    EXPECT_EQ(m_folder.List(), Names{"G_Soft.xml"});

    // With nothing left at that path, deleting succeeds: a file that is already gone is no
    // obstacle.
    m_folder.Remove("G_Soft.xml");
    EXPECT_TRUE(m_library.DeletePreset(id));
    EXPECT_EQ(Describe(), Lines{});
}

TEST_F(PresetLibrary, TheFileFollowsARename) {
    const PresetId id = Save(L"G", L"Soft", 1);
    Save(L"H", L"Hard", 2);
    EXPECT_FALSE(m_library.RenamePreset(id, L"HARD"));
    EXPECT_FALSE(m_library.RenamePreset(id, L""));

    ASSERT_TRUE(m_library.RenamePreset(id, L"Mild"));
    EXPECT_EQ(m_folder.List(), (Names{"G_Mild.xml", "H_Hard.xml"}));
    // The new name matches the preset's own in all but case, which must not count as taken.
    ASSERT_TRUE(m_library.RenamePreset(id, L"MILD"));
    ASSERT_TRUE(m_library.SetPresetDescription(id, L"Notes"));
    EXPECT_EQ(Reload(), (Lines{L"G/MILD=1", L"H/Hard=2"}));
    EXPECT_EQ(m_library.FindPreset(id)->GetDescription(), L"Notes");
}

TEST_F(PresetLibrary, APresetThatWouldLoseAllItsValuesIsNotWrittenAgain) {
    // The one value here is not written into presets. Saving it again would leave a preset without
    // values, which could not be read back, so the rename is refused and the file stays as it is.
    m_folder.Write("matte.xml",
                   "<hgs:ID>7</hgs:ID><hgs:Name>Matte</hgs:Name>"
                   "<hgs:SkinColorMaskMatte>1</hgs:SkinColorMaskMatte>");
    Reload();
    EXPECT_FALSE(m_library.RenamePreset(7, L"Other"));
    EXPECT_EQ(Reload(), Lines{L"/Matte=0"});
}

TEST_F(PresetLibrary, APresetKeepsItsIdThoughItsFileHoldsTheSelector) {
    // 1937012307 is the selector's own id, here in the older form of an element. Any change moves
    // the preset from the old file to one named after its group and name, and the id has to
    // survive that move.
    m_folder.Write("old.hgs", ShortPreset(123456, "Old", 1) + "<hgs:V_1937012307>123456</hgs:V_1937012307>");
    Reload();
    ASSERT_TRUE(m_library.SetPresetDescription(123456, L"Notes"));
    EXPECT_EQ(m_folder.List(), Names{"_Old.xml"});
    Reload();

    CSession session;
    DefineParameters(session.GetValueList());
    ASSERT_TRUE(session.ApplyPreset(m_library, 123456));
    EXPECT_EQ(session.GetValueList().GetValue(param::kSettings), 123456);
}

TEST_F(PresetLibrary, ACopiedFileIsAPresetOfItsOwn) {
    const PresetId original = Save(L"G", L"Soft", 1);
    m_folder.Write("x copy.xml", m_folder.Read("G_Soft.xml"));
    m_folder.Write("y.xml", ShortPreset(preset::kDefault, "Impostor", 2));
    // The id that the next call would hand out. The copy and the impostor need new ids during the
    // reload, and neither may receive this one, since z.xml already holds it.
    const PresetId upcoming = NewPresetId() + 1;
    m_folder.Write("z.xml", ShortPreset(upcoming, "Last", 3));
    Reload();

    std::set<PresetId> ids;
    for (const CPreset& preset : m_library.GetPresets()) ids.insert(preset.GetId());
    EXPECT_EQ(ids.size(), 8U + 4U);
    EXPECT_EQ(m_library.FindPreset(original)->GetPath(), m_folder.GetPath("G_Soft.xml"));
    EXPECT_EQ(m_library.FindPreset(upcoming)->GetName(), L"Last");

    // Indexes 0 to 7 are the built-in presets and 8 is G_Soft.xml, so 9 is the copy. Its id is
    // used after another reload and therefore has to be the same again.
    const PresetId copy = m_library.GetPresets()[9].GetId();
    Reload();
    ASSERT_TRUE(m_library.SetPresetDescription(copy, L"Notes"));
    ASSERT_TRUE(m_library.DeletePreset(copy));
    // Changing and deleting the copy must not touch the original, although both have the same
    // group and name.
    EXPECT_EQ(m_folder.List(), (Names{"G_Soft.xml", "y.xml", "z.xml"}));
}

TEST(Version1Import, HappensOnceAndOverwritesNothing) {
    const CTemporaryFolder root;
    root.Write(kVersion1Path + "a.hgs", ShortPreset(1, "\xC4", 1));
    // Ä and Ö both turn into an underscore in a file name, so the two imported presets compete for
    // one name and both must survive.
    root.Write(kVersion1Path + "b.hgs", ShortPreset(2, "\xD6", 2));
    root.Write(kVersion1Path + "c.xml", ShortPreset(3, "Kept", 3));
    root.Write(kSettingsPath + "_Kept.xml", ShortPreset(4, "Kept", 4));

    ModelRun first(root);
    EXPECT_EQ(DescribeUserPresets(first.library), (Lines{L"/Ä=1", L"/Ö=2", L"/Kept=4"}));
    EXPECT_EQ(root.List(kVersion1Path), (Names{"a.hgs", "b.hgs", "c.xml"}));

    // A second import would bring this preset back, as its old file is still in place.
    ASSERT_TRUE(first.library.DeletePreset(1));
    EXPECT_EQ(DescribeUserPresets(ModelRun(root).library), (Lines{L"/Ö=2", L"/Kept=4"}));
}

TEST(Version1Import, LeavesOutAFileThatCannotBeReadAndHappensOnce) {
    const CTemporaryFolder root;
    root.Write(kVersion1Path + "a.hgs", ShortPreset(1, "Old", 1));
    root.Write(kVersion1Path + "b.hgs", ShortPreset(2, "Held", 2));
    const std::wstring held = root.GetPath(kVersion1Path + "b.hgs");
    // Holds the file for the whole test, the second run included. That run reports nothing
    // unimported because it does not try again.
    const CUnreadableFile hold(held);

    ModelRun first(root);
    EXPECT_EQ(first.unimported, Lines{held});
    EXPECT_TRUE(first.preferences.IsOn(pref::kPresetsImported));
    ASSERT_EQ(DescribeUserPresets(first.library), Lines{L"/Old=1"});

    ASSERT_TRUE(first.library.DeletePreset(1));
    const ModelRun second(root);
    EXPECT_EQ(DescribeUserPresets(second.library), Lines{}) << "a deleted preset stays deleted";
    EXPECT_EQ(second.unimported, Lines{});
}

TEST(Version1Import, IsTriedAgainWhenItCouldNotBeWritten) {
    const CTemporaryFolder root;
    root.Write(kVersion1Path + "a.hgs", ShortPreset(1, "Old", 1));
    CPreferences preferences(CSettingsFolder(root.GetPath()));
    // The folder does not exist yet and is not created by the import, so the first run cannot
    // write there and leaves the flag off. The location has to be saved, as each run reads it from
    // the preferences file.
    preferences.SetPresetLocation(root.GetPath("drive"));
    ASSERT_TRUE(preferences.WritePreferences());

    EXPECT_FALSE(ModelRun(root).preferences.IsOn(pref::kPresetsImported));
    root.MakeFolder("drive");
    EXPECT_TRUE(ModelRun(root).preferences.IsOn(pref::kPresetsImported));
    EXPECT_EQ(root.List("drive"), Names{"_Old.xml"});
}

}  // namespace
}  // namespace vx
