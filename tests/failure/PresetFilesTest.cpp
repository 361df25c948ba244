// Every change to the user's presets, while one file operation after another fails.

#include <set>

#include "dialogs/PresetCopy.h"
#include "failure/Failure.h"
#include "support/ModelFixture.h"

namespace vx::test {
namespace {

using Presets = std::multiset<std::wstring>;

// One row of the test: `make` tells whether the change reports success, while `removed` and
// `added` say what it must do to the stored presets, each written as its name, an equals sign and
// its value.
struct Change {
    const char* name;
    std::function<bool(ModelRun&, const CPresetLibrary& offered)> make;
    Presets removed;
    Presets added;
};

// googletest takes this text as the name of the test, through PrintToStringParamName below, so a
// name in kChanges must be unique and made of letters, digits and underscores.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// The library must hold the name, since the result of the search is used without a check.
PresetId FindId(const CPresetLibrary& library, std::wstring_view name) {
    return std::ranges::find(library.GetPresets(), name, &CPreset::GetName)->GetId();
}

auto Save(const wchar_t* name) {
    return [=](ModelRun& run, const CPresetLibrary&) {
        return run.library.SavePreset(name, L"", L"", MakeValues({{param::kFine, 9}})) != nullptr;
    };
}

auto RenameSoft(const wchar_t* name) {
    return [=](ModelRun& run, const CPresetLibrary&) {
        return run.library.RenamePreset(FindId(run.library, L"Soft"), name);
    };
}

auto Copy(const wchar_t* name) {
    return [=](ModelRun& run, const CPresetLibrary& offered) {
        const std::span preset(offered.FindPreset(FindId(offered, name)), 1);
        const int count = CopyPresetFiles(preset, run.library.GetFolder(), run.values, [] { return true; });
        return count == 1;
    };
}

bool Delete(ModelRun& run, const CPresetLibrary&) {
    return run.library.DeletePreset(FindId(run.library, L"Soft"));
}

// As at the start of the first run of this version. A file that could not be read is left out for good, so
// it must be named: the import then counts as failed.
bool Import(ModelRun& run, const CPresetLibrary&) {
    run.preferences.SetValue(pref::kPresetsImported, false);
    const bool hasReadAll = ImportVersion1Presets(run.preferences, run.values).empty();
    return run.preferences.IsOn(pref::kPresetsImported) && hasReadAll;
}

// "a+b", "a-b" and "a b" all ask for the file name _a_b.xml.
const Change kChanges[] = {
    {"SavingANewOne", Save(L"a b"), {}, {L"/a b=9"}},
    {"SavingOverOne", Save(L"Soft"), {L"/Soft=1"}, {L"/Soft=9"}},
    {"Renaming", RenameSoft(L"a b"), {L"/Soft=1"}, {L"/a b=1"}},
    {"RenamingOnlyTheCase", RenameSoft(L"SOFT"), {L"/Soft=1"}, {L"/SOFT=1"}},
    {"Deleting", Delete, {L"/Soft=1"}, {}},
    {"CopyingOverOne", Copy(L"Soft"), {L"/Soft=1"}, {L"/Soft=3"}},
    {"CopyingBesideANamesake", Copy(L"a-b"), {}, {L"/a-b=4"}},
    {"ImportingTheEarlierVersions", Import, {}, {L"/a-b=4"}},
};

// Runs one change again and again on the same files, with a different request refused each time,
// and compares what is then on the disk with the presets before and after.
class PresetFiles : public testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        // The run must come before ReadAll, so that the copy in m_files has a Preferences.xml:
        // ReadPresets fetches it with at(), which throws when it is absent.
        const ModelRun firstRun(m_folder);
        m_folder.Write(kSettingsPath + "_Soft.xml", ShortPreset(101, "Soft", 1));
        m_folder.Write(kSettingsPath + "_a_b.xml", ShortPreset(102, "a+b", 2));
        // The offered presets have the file names of the user's own but other values, so each copy
        // meets a file that is already there. Soft is the same preset name in both folders; a-b
        // only shares its file name with a+b.
        m_folder.Write(kVersion1Path + "_Soft.xml", ShortPreset(103, "Soft", 3));
        m_folder.Write(kVersion1Path + "_a_b.xml", ShortPreset(104, "a-b", 4));
        m_files = m_folder.ReadAll();
        m_offered.LoadPresets(m_folder.GetPath(kVersion1Path));

        // For CopyingOverOne, /Soft=1 and /a+b=2 lose /Soft=1 and gain /Soft=3, which leaves
        // /Soft=3 and /a+b=2.
        for (const std::wstring& preset : GetParam().removed) m_after.erase(preset);
        m_after.insert(GetParam().added.begin(), GetParam().added.end());
    }

    // Returns whether the failure was met, which is what makes FailEachInTurn go on to the next
    // request.
    bool Attempt(const Failure& failure) {
        m_folder.Restore(m_files);
        ModelRun run(m_folder);
        bool isMade = false;
        bool hasStruck = false;
        {
            // The scope ends before the checks, so that reading the folder back is not refused as
            // well. HasStruck has to be asked while it lives.
            const CScopedFailure scope(failure);
            isMade = GetParam().make(run, m_offered);
            hasStruck = scope.HasStruck();
        }
        // A change may fail only because something was refused.
        EXPECT_TRUE(isMade || hasStruck);

        // A drive that stays away may keep half of a change, but only as a preset too many.
        const Presets stored = ReadPresets();
        if (isMade) {
            EXPECT_EQ(stored, m_after);
        } else {
            // Both sets are sorted, as std::includes needs. A renaming that has stored /a b=1 but
            // still has /Soft=1 passes; one that has lost /Soft=1 without reporting success does
            // not.
            EXPECT_TRUE(std::ranges::includes(stored, m_before)) << testing::PrintToString(stored);
        }
        if (failure.lasts) return hasStruck;

        if (!isMade) {
            // Nothing is refused any more, and the same run is used again, so the failed try must
            // not have left its library in a state that blocks the next.
            EXPECT_TRUE(GetParam().make(run, m_offered)) << "a second try must succeed";
            EXPECT_EQ(ReadPresets(), m_after);
        }
        // One file for each preset and one for the preferences: after SavingANewOne that is 3 + 1
        // = 4. A temporary file left behind would make it more.
        EXPECT_EQ(m_folder.List(kSettingsPath).size(), m_after.size() + 1) << "presets and preferences";
        return hasStruck;
    }

private:
    // What the next run finds.
    Presets ReadPresets() const {
        // A new library reads the folder, so what the run still holds in memory cannot hide a loss
        // on the disk.
        CPresetLibrary library(m_definitions);
        EXPECT_EQ(library.LoadPresets(m_folder.GetPath(kSettingsPath)), std::vector<std::wstring>{});
        EXPECT_EQ(m_folder.Read(kPreferences), m_files.at(kPreferences));
        const std::vector<std::wstring> presets = DescribeUserPresets(library);
        return {presets.begin(), presets.end()};
    }

    static inline const std::string kPreferences = kSettingsPath + "Preferences.xml";

    const CTemporaryFolder m_folder;
    CTemporaryFolder::Files m_files;
    // Must stay above m_offered, which is built from it, just as m_before must stay above m_after.
    const CValueList m_definitions = MakeParameters();
    CPresetLibrary m_offered{m_definitions};
    const Presets m_before{L"/Soft=1", L"/a+b=2"};
    Presets m_after = m_before;
};

TEST_P(PresetFiles, EndsWithAnErrorOrTheRightResult) {
    for (const bool lasts : {false, true})
        FailEachInTurn(Resource::File, lasts, [&](const Failure& failure) { return Attempt(failure); });
}

INSTANTIATE_TEST_SUITE_P(, PresetFiles, testing::ValuesIn(kChanges), testing::PrintToStringParamName());

}  // namespace
}  // namespace vx::test
