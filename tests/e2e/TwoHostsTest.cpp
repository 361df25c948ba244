/*
 * Lets two processes save their settings through the module at the same time while a third watches
 * the files. The program starts itself twice with a value in the environment, and that variable
 * decides which part of the test a process plays. The parent first records the file each value
 * produces, then counts how often the last-used file changes from one to the other. A directory
 * named stop ends the hosts.
 */
#include <array>
#include <chrono>
#include <cstdlib>

#include "e2e/ModuleTest.h"
#include "platform/Files.h"
#include "platform/Module.h"
#include "support/HostDocuments.h"
#include "support/Sleep.h"

namespace vx::test {
namespace {

// The test starts its own program twice. This makes each of the two a host, and holds the value that it
// saves.
constexpr char kHostVariable[] = "VX_HOST_VALUE";
// A value's index here is also that of its file contents in the parent's list.
constexpr std::array kValues = {3, -17};
constexpr int kTurns = 40;

class TwoHosts : public CModuleTest {
protected:
    void SetUp() override {
        // A host loads the module without the base set-up and works on the settings files that its
        // parent watches.
        if (std::getenv(kHostVariable)) {
            m_module.emplace(GetModulePath());
        } else {
            CModuleTest::SetUp();
        }
    }

    // The agreement would need the access suite: a host that cannot read the preferences fails, not waits.
    abi::OSErr Save(int value) {
        devhost::Document document = MakeSkin({8, 8});
        return RunFilter(document, {.descriptor = devhost::Descriptor{{param::kFine, value}},
                                    .missingSuites = {abi::AccessSuite::kName}})
            .result;
    }

    static UniqueKernelHandle StartHost(int value) {
        // The new process inherits the environment. With sharding left on, it could skip its only
        // test and report success without having saved anything.
        for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"})
            SetEnvironmentVariableA(name, nullptr);
        SetEnvironmentVariableA(kHostVariable, std::to_string(value).c_str());
        // CreateProcessW may write into the command line, so it needs a buffer of its own and not
        // a literal.
        std::wstring command = L"host --gtest_filter=TwoHosts.* --gtest_brief=1";
        STARTUPINFOW startup{.cb = sizeof startup};
        PROCESS_INFORMATION process{};
        CreateProcessW(GetModuleFilePath().c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process);
        SetEnvironmentVariableA(kHostVariable, nullptr);
        const UniqueKernelHandle thread(process.hThread);
        return UniqueKernelHandle(process.hProcess);
    }

    static std::optional<std::string> Read(std::wstring_view name) {
        return ReadWholeFile(GetSettingsPath() / name);
    }

    bool IsOverdue() const { return std::chrono::steady_clock::now() - m_start > std::chrono::minutes(2); }

    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

TEST_F(TwoHosts, SavingAtOnceLeaveWholeFilesAtEveryMoment) {
    const std::filesystem::path stop = GetSettingsPath() / "stop";
    if (const char* value = std::getenv(kHostVariable)) {
        while (!std::filesystem::exists(stop) && !IsOverdue()) Save(std::atoi(value));
        return;
    }

    std::array<std::optional<std::string>, 2> versions;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        ASSERT_EQ(Save(kValues[i]), abi::kNoError);
        versions[i] = Read(kLastUsedFileName);
    }
    // If both values gave the same bytes, no change of hands could be seen.
    ASSERT_NE(versions[0], versions[1]);
    const std::optional<std::string> preferences = Read(kPreferencesFileName);

    // Watches until the file has changed hands often enough to show that the two really overlap. A file may
    // be busy for longer than a reader waits, but never missing.
    const std::array hosts{StartHost(kValues[0]), StartHost(kValues[1])};
    int turns = 0;
    // The second value was saved last, so index 1 holds the file at the start. An unreadable or
    // unchanged file is passed over; any other content must be exactly that of the other host, so
    // a half-written file fails.
    for (std::size_t holder = 1; turns < kTurns && !HasFailure() && !IsOverdue(); SleepMs(1)) {
        for (const std::wstring_view name : {kPreferencesFileName, kLastUsedFileName})
            EXPECT_FALSE(IsPathFree(GetSettingsPath() / name));
        if (const auto bytes = Read(kPreferencesFileName)) {
            EXPECT_EQ(bytes, preferences);
        }
        const auto bytes = Read(kLastUsedFileName);
        if (!bytes || bytes == versions[holder]) continue;
        holder = 1 - holder;
        EXPECT_EQ(bytes, versions[holder]);
        ++turns;
    }
    EXPECT_EQ(turns, kTurns);

    // Must come before the endless wait, as the hosts look for it between saves. From their start
    // on the checks are EXPECTs, so a failure still leads here.
    std::filesystem::create_directory(stop);
    for (const UniqueKernelHandle& host : hosts) {
        DWORD status = 1;
        WaitForSingleObject(host.get(), INFINITE);
        EXPECT_TRUE(GetExitCodeProcess(host.get(), &status) && status == 0);
    }
    EXPECT_EQ(Read(kPreferencesFileName), preferences);
    // Either host may have saved last, but the file must match one of the two versions in full.
    EXPECT_EQ(std::ranges::count(versions, Read(kLastUsedFileName)), 1);
    EXPECT_EQ(ListFileNames(GetSettingsPath()).value().size(), 2U) << "nothing is left beside them";
}

}  // namespace
}  // namespace vx::test
