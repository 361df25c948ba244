// A whole silent run in the stand-in host, while the system refuses one thing after another. The sanitizers
// see to crashes and to leaked memory.

#include <filesystem>

#include "devhost/Host.h"
#include "devhost/Lab.h"
#include "failure/Failure.h"
#include "support/HostDocuments.h"
#include "support/ModelFixture.h"
#include "support/WindowlessModule.h"

namespace vx::test {
namespace {

// The iterator itself holds a descriptor open while it counts, so the number is one too high each
// time. Only the difference between two counts means anything.
std::ptrdiff_t CountOpenFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

// Two tiles of a Lab layer with a selection: nothing that a run can allocate is left out.
devhost::Document MakeLayer() {
    constexpr Size kSize{750, 2};
    devhost::Document layer = MakeSkin(kSize);
    devhost::ToggleLab(layer);
    layer.transparency = devhost::CChannel(kSize, 8, 255);
    layer.Select(Rect::At({}, kSize));
    return layer;
}

// SetUp makes one run without failures and keeps its image and files as the reference. Each
// attempt then starts from the original image and files, and must end either with an error and
// unchanged files or with the image of the reference.
class SilentRun : public testing::Test {
protected:
    // A user with a preset and settings of their own plays an action that uses every stage.
    void SetUp() override {
        ModelRun user(m_folder);
        user.preferences.SetValue(pref::kLicenseAccepted, true);
        user.preferences.SetValue(pref::kThreadCount, 2);
        ASSERT_TRUE(user.preferences.WritePreferences());
        ASSERT_TRUE(user.library.SavePreset(L"Soft", L"Mine", L"", MakeValues({{param::kFine, 3}})));
        ASSERT_TRUE(user.session.SaveLastUsed(user.preferences.GetSettingsFolder()));
        m_filesBefore = m_folder.ReadAll();

        // These values are set after SaveLastUsed, so the action carries settings that differ from
        // the saved ones and the run has something to write.
        for (const FourCCId id : {param::kFine, param::kSharpness, param::kSoftness, param::kMaskFeathering})
            user.values.SetValue(id, 10);
        m_options.descriptor = {{FourCC("pdRw"), user.session.SaveScriptText()}, {param::kWarmth, 10}};

        ASSERT_EQ(Run(m_expected).result, abi::kNoError);
        m_filesAfter = m_folder.ReadAll();
        // If the run changed neither the image nor the files, the comparisons in Attempt could not
        // tell a run that did its work from one that did nothing.
        ASSERT_FALSE(m_expected == m_original);
        ASSERT_NE(m_filesAfter, m_filesBefore);
    }

    devhost::Report Run(devhost::Document& document) {
        return devhost::RunFilter({.entry = CWindowlessModule::Entry}, document, m_options);
    }

    void FailEach(Resource resource, bool lasts) {
        const std::ptrdiff_t openFiles = CountOpenFiles();
        // The reference run in SetUp has left its own files behind, and the first attempt must not
        // start from those.
        m_folder.Restore(m_filesBefore);
        FailEachInTurn(resource, lasts, [&](const Failure& failure) { return Attempt(failure); });
        EXPECT_EQ(CountOpenFiles(), openFiles);
    }

private:
    bool Attempt(const Failure& failure) {
        devhost::Document document = m_original;
        // The scope lasts to the end of the attempt, past the reading and restoring of the folder.
        // The condition limits the count to requests made while the module runs, so the number of
        // a request means the same in each attempt.
        const CScopedFailure scope(failure, devhost::IsModuleRunning);
        const devhost::Report report = Run(document);
        EXPECT_EQ(report.violations, Names());

        // The files are read before they are restored, because the checks below need what the run
        // left.
        CTemporaryFolder::Files files = m_folder.ReadAll();
        if (files != m_filesBefore) m_folder.Restore(m_filesBefore);
        if (report.result != abi::kNoError) {
            // A run may give up for want of memory or a thread, and reports both as out of memory.
            // A refused file operation must not end it.
            EXPECT_TRUE(scope.HasStruck() && failure.resource != Resource::File);
            EXPECT_EQ(report.result, abi::kOutOfMemory);
            EXPECT_TRUE(files == m_filesBefore) << "a run that failed has saved something";
            return true;
        }

        // Settings that cannot be saved do not undo the render.
        EXPECT_TRUE(document == m_expected);
        // Each file must have its new content or, if something was refused, still its old one.
        // Half-written content matches neither.
        for (const auto& [name, before] : m_filesBefore)
            EXPECT_TRUE(files[name] == m_filesAfter[name] || (scope.HasStruck() && files[name] == before))
                << name;
        // True sends FailEachInTurn on to the next request; false means that the run made fewer
        // requests than the number to be refused, so all have had their turn.
        return scope.HasStruck();
    }

    const CTemporaryFolder m_folder;
    // Takes its path from m_folder, so it must be declared after it.
    const CWindowlessModule m_module{m_folder.GetPath()};
    const devhost::Document m_original = MakeLayer();
    devhost::Document m_expected = m_original;
    devhost::Options m_options;
    CTemporaryFolder::Files m_filesBefore;
    CTemporaryFolder::Files m_filesAfter;
};

TEST_F(SilentRun, SurvivesEachAllocationFailing) {
    FailEach(Resource::Memory, false);
}

TEST_F(SilentRun, SurvivesMemoryThatStaysFull) {
    FailEach(Resource::Memory, true);
}

TEST_F(SilentRun, SurvivesEachThreadAndEachFileOperationFailing) {
    for (const Resource resource : {Resource::Thread, Resource::File})
        for (const bool lasts : {false, true}) FailEach(resource, lasts);
}

}  // namespace
}  // namespace vx::test
