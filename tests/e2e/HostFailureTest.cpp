#include <set>

#include "devhost/Lab.h"
#include "e2e/ModuleTest.h"
#include "support/HostDocuments.h"

namespace vx::test {
namespace {

using devhost::Descriptor;
using devhost::Document;

class HostFailure : public CModuleTest {
protected:
    // Two tiles that need every service of the host that a silent run can.
    HostFailure() {
        m_original.transparency = devhost::CChannel(m_original.GetSize(), 8, 255);
        m_original.Select(Rect::At({}, m_original.GetSize()));
        devhost::ToggleLab(m_original);
    }

    // A silent run from the defaults; fills in m_result and m_saved.
    devhost::Report Attempt(devhost::Options options) {
        // Without this, a file left by an earlier attempt would make m_saved true for a run that
        // saved nothing.
        ForgetLastUsed();
        // Replaces any descriptor in the caller's options. The values are of different types, a
        // string, an integer, a percentage, a boolean and an enumeration, so that the run uses a
        // different read call for each.
        options.descriptor =
            Descriptor{{FourCC("pdRw"), std::string("no values")},
                       {param::kFine, 9},
                       {param::kMaskOpacity, devhost::Percent{80}},
                       {param::kMaskToTransparency, true},
                       {param::kPortraitSize, devhost::Enumerated{FourCC("tpPs"), FourCC("psSm")}}};
        m_result = m_original;
        devhost::Report report = RunFilter(m_result, options);
        m_saved = ReadLastUsed().has_value();
        return report;
    }

    Document m_original = MakeSkin({760, 8});
    Document m_result;
    bool m_saved = false;
};

TEST_F(HostFailure, EachCallFailsInTurn) {
    // The run can do without these; where a single key is unreadable, it goes on with what it has.
    const std::set<std::string> harmless{"GetPluginFileSpecification", "setProperty"};
    const std::set<std::string> keyReads{"open", "getInteger", "getUnitFloat", "getBoolean", "GetEnumerated"};

    const int calls = Attempt({}).fallibleCalls;
    const Document complete = m_result;
    // Guards the loop below, which would pass without checking anything if no calls were counted.
    ASSERT_GT(calls, 40);
    int hasKeyCalls = 0;
    for (int call = 1; call <= calls; ++call) {
        const devhost::Report report = Attempt({.failAt = call, .failWith = abi::kWriteError});
        const std::string& failed = report.failedCall;
        SCOPED_TRACE(testing::Message() << "call " << call << ", " << failed);
        // Calls fail in order, so the second attempt that fails in HasKey is the second HasKey
        // call of a run. The counter moves only when the name matches.
        const bool isConsoleFlag = failed == "HasKey" && ++hasKeyCalls == 2;

        if (harmless.contains(failed) || isConsoleFlag) {
            EXPECT_EQ(report.result, 0);
            EXPECT_TRUE(m_result == complete);
        } else if (keyReads.contains(failed)) {
            // The picture is not compared here, because the run may have gone on without one of
            // its settings.
            EXPECT_EQ(report.result, 0);
        } else {
            // An error from advanceState is passed on as the host gave it; a failure of the other
            // calls is reported as an insufficient host.
            EXPECT_EQ(report.result, failed == "advanceState" ? abi::kWriteError : abi::kHostInsufficient);
            EXPECT_EQ(report.fallibleCalls, call) << "the run went on";
            // With 50 calls, only a failure at call 49 may leave saved settings behind; an earlier
            // one in this branch must not.
            const bool inFinish = call == calls - 1;
            EXPECT_EQ(m_saved, inFinish);
        }
    }
}

TEST_F(HostFailure, TheUserCancelsWhileReadingOrWriting) {
    const int calls = Attempt({}).fallibleCalls;
    // The last two calls belong to "finish".
    for (const int call : {1, calls / 2, calls - 2}) {
        EXPECT_EQ(Attempt({.cancelAt = call}).result, abi::kUserCancelled) << call;
        EXPECT_FALSE(m_saved) << call;
    }
}

TEST_F(HostFailure, AHostThatLacksSomethingIsToldSo) {
    // AccessSuite comes twice because it matters only for windows: a silent run succeeds without
    // it, a run with the dialog does not.
    const struct {
        devhost::Options options;
        abi::OSErr expected;
    } cases[] = {
        {{.basicSuite = false}, abi::kHostInsufficient},
        {{.missingSuites = {abi::PluginsSuite::kName}}, abi::kHostInsufficient},
        {{.missingSuites = {abi::ActionDescriptorSuite::kName}}, abi::kHostInsufficient},
        {{.missingSuites = {abi::ColorSpaceSuite::kName}}, abi::kHostInsufficient},
        {{.missingSuites = {abi::AccessSuite::kName}}, abi::kNoError},
        {{.playInfo = abi::PlayInfo::ShowDialog, .missingSuites = {abi::AccessSuite::kName}},
         abi::kHostInsufficient},
        {{.adjustRecord = [](abi::FilterRecord& record) { record.depth = 32; }}, abi::kBadMode},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Attempt(c.options).result, c.expected) << "case " << &c - cases;
        EXPECT_EQ(m_saved, c.expected == abi::kNoError) << "case " << &c - cases;
    }
    EXPECT_EQ(RunAbout({.missingSuites = {abi::AccessSuite::kName}}).result, abi::kHostInsufficient);
}

TEST_F(HostFailure, SettingsThatCannotBeSavedDoNotUndoTheRender) {
    // A folder with something in it takes the place of the file, so the file cannot be written.
    // Attempt is of no use here, as its ForgetLastUsed would throw on a folder that is not empty.
    std::filesystem::create_directories(GetSettingsPath() / "LastUsed.xml" / "in the way");
    Document document = m_original;
    EXPECT_EQ(RunFilter(document).result, 0);
    EXPECT_FALSE(document == m_original);
}

}  // namespace
}  // namespace vx::test
