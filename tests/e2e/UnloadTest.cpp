/*
 * Loads and unloads the module over and over and checks that the process ends up holding what it
 * held before. A test passes a list of uses to ExpectNothingLeftBy, which plays them once to warm
 * up, takes a census of graphics, kernel and heap resources, plays them in turn for the measured
 * rounds and compares. PlayRound owns the module's lifetime through m_module, which the uses rely
 * on while they run. The order matters: a census taken before the warm-up would count the system's
 * caches as leaks.
 */
#include <functional>

#include "e2e/FaultWatch.h"
#include "e2e/WindowTest.h"
#include "support/HostDocuments.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"
#include "support/ResourceCensus.h"

namespace vx::test {
namespace {

// Shared out in turn among the uses: five uses get ten rounds apiece, three get 17, 17 and 16.
constexpr int kRounds = 50;
// The system opens the odd handle or thread when it sees fit. A leak of ours would show ten times at least.
constexpr int kSystemSlack = 3;

class Unload : public CWindowTest {
protected:
    using Use = std::function<void()>;

    std::filesystem::path GetModulePath() const override { return GetLoopbackModulePath(); }

    // Each round loads the module, has the next use of it, and unloads it.
    void ExpectNothingLeftBy(std::initializer_list<Use> uses) {
        // Made before the warm-up, so that the watch is in place from the first load on.
        CFaultWatch watch;
        // Read while the module is still loaded, as m_module is empty from the next line on.
        // CountWindowClasses needs it at the end.
        void* const module = m_module->GetModule().handle;
        m_module.reset();
        for (const Use& use : uses) PlayRound(use);  // fills the system's own caches
        const ResourceCensus graphics = ResourceCensus::Take();
        const KernelCensus kernel = KernelCensus::Take();

        // A failure ends the loop, so one fault is not reported fifty times. A failure in the
        // warm-up skips it altogether. With three uses, rounds 0 to 3 play uses 0, 1, 2 and 0
        // again.
        for (int round = 0; round < kRounds && !HasFailure(); ++round)
            PlayRound(uses.begin()[round % uses.size()]);

        EXPECT_EQ(watch.TakeComplaints(), std::vector<std::string>());
        const KernelCensus after = KernelCensus::Take();
        EXPECT_LE(after.handles, kernel.handles + kSystemSlack);
        EXPECT_LE(after.threads, kernel.threads + kSystemSlack);
        // No slack here: a slot or a heap block that the rounds leave behind counts from the first
        // one.
        EXPECT_EQ(after.threadLocalSlots, kernel.threadLocalSlots);
        EXPECT_EQ(after.heapBytes, kernel.heapBytes);
        EXPECT_EQ(ResourceCensus::Take(), graphics);
        // Windows does not unregister the window classes of a DLL when it is unloaded, so the
        // module has to do so itself.
        EXPECT_EQ(CountWindowClasses(module), 0);
        // A timer with a callback would outlive the module and call into memory that is no longer
        // mapped.
        EXPECT_EQ(KillThreadTimers(), 0);
    }

    void PlayRound(const Use& use) {
        m_module.emplace(GetModulePath());
        use();
        m_module.reset();
        // An update check that was cut short holds on to the module for a moment.
        EXPECT_TRUE(PumpUntil([&] { return !GetModuleHandleW(GetModulePath().c_str()); }));
    }

    void RunSilently(const devhost::Options& options, abi::OSErr expected) {
        devhost::Document document = MakeSkin({700, 32});
        EXPECT_EQ(RunFilter(document, options).result, expected);
    }

    void CancelAfter(const Script& script) {
        devhost::Document document = MakeSkin({320, 240});
        EXPECT_EQ(RunWindow(document, script).result, abi::kUserCancelled);
    }
};

TEST_F(Unload, SilentRunsLeaveNothingBehind) {
    ExpectNothingLeftBy({
        [&] { RunSilently({}, abi::kNoError); },
        [&] { RunSilently({.cancelAt = 8}, abi::kUserCancelled); },
        // This one throws.
        [&] {
            RunSilently({.playInfo = abi::PlayInfo::ShowDialog, .missingSuites = {abi::AccessSuite::kName}},
                        abi::kHostInsufficient);
        },
    });
}

// The scripts that end with something open get a quit message there, with the preview still at work.
TEST_F(Unload, WindowsLeaveNothingBehind) {
    const auto open = [](MainWindow main, std::wstring_view button, std::wstring_view title) {
        main.Click(button);
        return main.user.WaitForWindow(title);
    };
    // The wait for each close keeps the next click from reaching a main window that is still
    // disabled by the dialog.
    const auto visitDialogs = [&](MainWindow main) {
        for (const auto& [button, title] :
             {std::pair(L"Save", L"Save Settings"), {L"Presets", L"Preset Manager"}}) {
            const HWND dialog = open(main, button, title);
            main.user.PressKey(VK_ESCAPE);
            main.user.WaitForClose(dialog);
        }
        open(main, L"Bracketing", L"Parameter Bracketing");
    };
    // The point is relative to the label but lies 30 pixels beyond its right edge, on the control
    // beside it.
    const auto openList = [](MainWindow main) {
        main.user.PressKey('N', {VK_CONTROL});
        const HWND label = main.Find(L"Preset");
        main.user.Click(label, Point{CWindowDriver::GetSize(label).width + 30, 10});
        main.user.Click(main.user.Find(main.user.WaitForPopup(main.window), L"Thumbnails"));
    };
    // Bracketing leads to a submenu, so choosing it leaves the menu open when the script ends.
    const auto openMenu = [](MainWindow main) {
        main.user.PressKey(VK_OEM_PLUS, {VK_CONTROL});
        main.user.RightClick(main.Find(L"Fine"));
        main.user.ChooseMenuItem(L"Bracketing");
    };
    // The server lives as long as the script and answers with the build that is already installed,
    // so the check ends with no update to offer.
    const auto useAboutBox = [](CWindowDriver& user) {
        const CLoopbackServer server(CLoopbackServer::Page("2330"));
        const HWND about = user.WaitForWindow(L"About Vellumatrix");
        for (const wchar_t* title : {L"License Agreement", L"Preferences"}) {
            user.Click(user.Find(about, title));
            const HWND dialog = user.WaitForWindow(title);
            user.Click(user.Find(dialog, L"OK"));
            user.WaitForClose(dialog);
        }
        user.Click(user.Find(about, L"Check for Updates"));
        const HWND update = user.WaitForWindow(L"Update");
        user.Click(user.Find(update, L"Check now"));
        user.Find(update, L"No updates are available for Vellumatrix Plug-in");
    };
    ExpectNothingLeftBy({
        [&] { Accepted([](MainWindow main) { main.Click(L"Fine"); }); },
        [&] { CancelAfter(visitDialogs); },
        [&] { CancelAfter(openList); },
        [&] { CancelAfter(openMenu); },
        [&] { CWindowDriver::Run([&] { RunAbout(); }, useAboutBox); },
    });
}

}  // namespace
}  // namespace vx::test
