/*
 * Runs the filter with its window over and over, letting the first fallible host call fail, then
 * the second, and so on until a run ends with no call left to fail. Each attempt starts from the
 * same picture with no last used values, while a script waits for the picture to show and presses
 * OK. The result is compared with that of an undisturbed run, by rules that depend on which call
 * failed. Resources are counted before and after the whole series.
 */
#include <atomic>
#include <set>

#include "devhost/Lab.h"
#include "e2e/FaultWatch.h"
#include "e2e/WindowTest.h"
#include "support/HostDocuments.h"
#include "support/ResourceCensus.h"

namespace vx::test {
namespace {

class WindowFailure : public CWindowTest {
protected:
    WindowFailure() { devhost::ToggleLab(m_original); }

    // Has the picture painted, then presses OK. The window may never open.
    devhost::Report Attempt(int failAt) {
        ForgetLastUsed();
        m_result = m_original;
        devhost::Report report;
        std::atomic<bool> ended = false;
        CWindowDriver::Run(
            [&] {
                report = RunFilter(
                    m_result,
                    {.playInfo = abi::PlayInfo::ShowDialog, .failAt = failAt, .failWith = abi::kWriteError});
                ended = true;
            },
            [&](CWindowDriver& user) {
                user.WaitUntil("the window or the end",
                               [&] { return ended || FindWindowW(nullptr, L"Vellumatrix"); });
                // The wait ends on either condition, so a run that failed early gets no script,
                // which would wait for a window that never comes.
                m_opened = !ended;
                if (m_opened) Use({user, user.WaitForWindow(L"Vellumatrix")});
            });
        return report;
    }

    // Whatever has failed to show must come right at a later paint.
    static void WaitForSkin(CWindowDriver& user, HWND window, Point point) {
        const auto deadline = GetTickCount64() + 60'000;
        for (;;) {
            // Asked for anew on each look, since a paint that failed is not otherwise sure to be
            // repeated.
            user.OnWindowThread([&] { InvalidateRect(window, nullptr, FALSE); });
            const COLORREF color = user.GetPixel(window, point);
            // Skin is clearly redder than blue: 200 against 150 passes, an even grey never does.
            if (GetRValue(color) > GetBValue(color) + 40) return;
            if (GetTickCount64() > deadline) throw std::runtime_error("the picture does not show");
        }
    }

    static void Use(MainWindow main) {
        const HWND view = main.GetView();
        WaitForSkin(main.user, view, Rect::At({}, CWindowDriver::GetSize(view)).Center());
        main.PressOK();
    }

    devhost::Document m_original = MakeSkin({96, 64});
    devhost::Document m_result;
    bool m_opened = false;
};

TEST_F(WindowFailure, EachCallFailsInTurn) {
    const std::set<std::string> vitalCalls{"AcquireSuite", "advanceState", "Convert8"};
    const std::set<std::string> recordingCalls{"Make", "PutInteger", "PutData", "AsHandle"};
    // Without the access suite a run gets as far as the window.
    const int callsBeforeWindow =
        RunFilter(m_result = m_original,
                  {.playInfo = abi::PlayInfo::ShowDialog, .missingSuites = {abi::AccessSuite::kName}})
            .fallibleCalls;

    CFaultWatch watch;
    ASSERT_EQ(Attempt(0).result, abi::kNoError);
    const devhost::Document complete = m_result;
    // Taken after a complete run, so that things made once for the process do not count as left
    // behind.
    const ResourceCensus before = ResourceCensus::Take();

    // How many calls a run makes depends on when it paints.
    int displayFailures = 0;
    for (int call = 1; !HasFailure(); ++call) {
        const devhost::Report report = Attempt(call);
        const std::string& failed = report.failedCall;
        // If a run makes 30 calls, attempt 31 has nothing to fail and ends the loop.
        if (failed.empty()) break;
        SCOPED_TRACE(testing::Message() << "call " << call << ", " << failed);
        displayFailures += failed == "displayPixels";

        const bool isRecording = recordingCalls.contains(failed);
        EXPECT_EQ(watch.TakeComplaints().size(), isRecording ? 1U : 0U);
        if (!vitalCalls.contains(failed)) {
            EXPECT_EQ(report.result, abi::kNoError);
            EXPECT_TRUE(m_result == complete);
            EXPECT_EQ(report.recorded.has_value(), !isRecording);
            continue;
        }
        // A failed advanceState passes its own error on; the other two vital calls turn theirs
        // into kHostInsufficient.
        EXPECT_EQ(report.result, failed == "advanceState" ? abi::kWriteError : abi::kHostInsufficient);
        EXPECT_EQ(ReadLastUsed().has_value(), report.recorded.has_value()) << "only a failed finish saves";
        EXPECT_FALSE(m_opened && call <= callsBeforeWindow) << "the user worked on a run that had failed";
    }
    // Shows that the loop got as far as failing the preview's drawing.
    EXPECT_GE(displayFailures, 2);
    EXPECT_EQ(ResourceCensus::Take(), before);
    EXPECT_EQ(KillThreadTimers(), 0);
}

}  // namespace
}  // namespace vx::test
