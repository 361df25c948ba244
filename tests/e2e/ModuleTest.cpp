#include "e2e/ModuleTest.h"

#include <cstdlib>
#include <stdexcept>

#include "app/ProductTables.h"
#include "model/Strings.h"
#include "platform/Files.h"
#include "platform/Module.h"

namespace vx::test {
namespace {

// The settings paths here all come through this check, so without VX_SANDBOX the set-up throws
// before it erases anything. Only the presence of the variable counts, not its value.
CSettingsFolder GetSettingsFolder() {
    if (!std::getenv("VX_SANDBOX"))
        throw std::runtime_error("These tests erase the user's settings: run them in scripts/sandbox.");
    return CSettingsFolder(GetUserDataFolder());
}

std::filesystem::path GetLastUsedPath() {
    return JoinPath(GetSettingsFolder().GetPath(), L"LastUsed.xml");
}

devhost::Report ExpectNoViolations(devhost::Report report) {
    EXPECT_EQ(report.violations, std::vector<std::string>()) << "failed call: " << report.failedCall;
    return report;
}

}  // namespace

void CModuleTest::SetUp() {
    std::filesystem::remove_all(GetSettingsPath());
    StorePreference(pref::kLicenseAccepted, true);
    StorePreference(pref::kCheckForUpdates, false);
    // Comes last, so that the module is loaded with the preferences already in place. The path is
    // virtual, which lets a fixture load another copy.
    m_module.emplace(GetModulePath());
}

std::filesystem::path CModuleTest::GetModulePath() const {
    return GetBuildFolder() / "Vellumatrix.8bf";
}

std::filesystem::path CModuleTest::GetBuildFolder() {
    // Drops the file name and then one folder: build/tests/run.exe gives build.
    return std::filesystem::path(GetModuleFilePath()).parent_path().parent_path();
}

std::filesystem::path CModuleTest::GetLoopbackModulePath() {
    return (GetBuildFolder() / "loopback" / "Vellumatrix.8bf").make_preferred();
}

devhost::Report CModuleTest::RunFilter(devhost::Document& document, const devhost::Options& options) {
    return ExpectNoViolations(devhost::RunFilter(m_module->GetModule(), document, options));
}

devhost::Report CModuleTest::RunAbout(const devhost::Options& options) {
    return ExpectNoViolations(devhost::RunAbout(m_module->GetModule(), options));
}

// Takes the document by value, so the caller keeps the original to compare with the result.
devhost::Document CModuleTest::Filtered(devhost::Document document, const devhost::Options& options) {
    ForgetLastUsed();
    EXPECT_EQ(RunFilter(document, options).result, abi::kNoError);
    return document;
}

std::filesystem::path CModuleTest::GetSettingsPath() {
    return GetSettingsFolder().GetPath();
}

CPreferences CModuleTest::ReadPreferences() {
    CPreferences preferences(GetSettingsFolder());
    DefinePreferences(preferences);
    preferences.ReadPreferences();
    return preferences;
}

void CModuleTest::StorePreference(FourCCId id, int value) {
    // Reads what is stored first, as the whole set is written back and the other preferences have
    // to survive.
    CPreferences preferences = ReadPreferences();
    preferences.SetValue(id, value);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(preferences.WritePreferences());
}

std::optional<CValueList> CModuleTest::ReadLastUsed() {
    const std::optional<std::string> bytes = ReadWholeFile(GetLastUsedPath());
    // A missing file is an ordinary answer, while one that does not load fails the test.
    if (!bytes) return std::nullopt;
    CValueList parameters;
    DefineParameters(parameters);
    EXPECT_TRUE(parameters.Load(WidenBytes(*bytes)));
    return parameters;
}

void CModuleTest::ForgetLastUsed() {
    // A file that does not exist is no error here, so this can be called before the first run.
    std::filesystem::remove(GetLastUsedPath());
}

}  // namespace vx::test
