/*
 * Calls the module again and again on changing pictures while a random user acts on whatever is in
 * front, until enough events have passed and each place has been seen, or something fails. Each
 * Visit prepares presets, preferences and a document from its number, then Walk alternates between
 * looking at the scene and letting m_user act on it, with a check for faults after each act.
 * m_user lives as long as the test, so its event count and visits add up over all calls.
 */
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "app/ProductTables.h"
#include "devhost/Lab.h"
#include "e2e/FaultWatch.h"
#include "e2e/WindowTest.h"
#include "e2e/walk/RandomUser.h"
#include "e2e/walk/ShellStandIn.h"
#include "model/PresetLibrary.h"
#include "support/HostDocuments.h"
#include "support/LoopbackServer.h"
#include "support/ResourceCensus.h"
#include "support/TemporaryFolder.h"

// The environment may set VX_WALK_SEED, VX_WALK_EVENTS and, to see every event as it happens, VX_WALK_TRACE.
// scripts/walk runs long walks side by side.

namespace vx::test {
namespace {

using devhost::Document;

constexpr int kDefaultEvents = 500;
constexpr int kMostExtraEvents = 2000;  // to come to the places that are still missing
constexpr int kShortestVisit = 60;
constexpr int kMostGdiObjects = 500;  // Wine keeps over 200 for itself
// Validating the heap goes through all of its blocks, too slow to do after each act.
constexpr int kStepsPerHeapCheck = 25;

int GetSetting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

HANDLE GetHeap() {
    return reinterpret_cast<HANDLE>(_get_heap_handle());
}

// Wine then fills every new block.
bool IsHeapChecked() {
    // Asked for without HEAP_ZERO_MEMORY, or the filler would not show.
    auto* block = static_cast<unsigned char*>(HeapAlloc(GetHeap(), 0, 64));
    const bool filled = std::count(block, block + 64, 0x55) == 64;
    HeapFree(GetHeap(), 0, block);
    return filled;
}

Document AsLayer(Document document) {
    document.transparency = MakeNoise(document.GetSize(), document.GetDepth(), 2);
    return document;
}

Document WithSelection(Document document) {
    const Size size = document.GetSize();
    // For 900 by 300 the numbers are 180, 42, 897 and 291, and the pixel at 450, 150 then becomes
    // a hole of value 0.
    document.Select({size.width / 5, size.height / 7, size.width - 3, size.height - 9});
    document.selection->Set(size.width / 2, size.height / 2, 0);
    return document;
}

Document InLab(Document document) {
    devhost::ToggleLab(document);
    return document;
}

Document InGray(Document document) {
    document.model = devhost::ColorModel::Gray;
    // Keeps the first plane only, so there must be at least one.
    document.colors.erase(document.colors.begin() + 1, document.colors.end());
    return document;
}

// Visits take these in turn and start over after the last; the seed shifts the first one. With
// seed 1, visit 0 gets "one pixel".
constexpr struct {
    const char* name;
    Document (*make)();
} kPictures[] = {
    {"several tiles",
     [] {
         return MakeSkin({1300, 700});
     }},
    {"one pixel",
     [] {
         return MakeSkin({1, 1});
     }},
    {"selection",
     [] {
         return WithSelection(MakeSkin({900, 300}));
     }},
    {"thin and wide",
     [] {
         return MakeSkin({9000, 2});
     }},
    {"16-bit layer",
     [] {
         return AsLayer(MakeSkin({400, 650}, 16));
     }},
    {"Lab",
     [] {
         return InLab(MakeSkin({320, 240}));
     }},
    {"thin and tall",
     [] {
         return MakeSkin({1, 5000}, 16);
     }},
    {"tiny grey layer",
     [] {
         return AsLayer(InGray(MakeSkin({7, 5})));
     }},
    {"16-bit Lab layer with a selection",
     [] {
         return WithSelection(AsLayer(InLab(MakeSkin({200, 160}, 16))));
     }},
};

class RandomWalk : public CWindowTest {
protected:
    std::filesystem::path GetModulePath() const override { return GetLoopbackModulePath(); }

    void SetUp() override {
        // Has to come first: the skip returns from here before anything is set up, and the test
        // body does not run.
        if (!IsHeapChecked()) GTEST_SKIP() << "needs WINEDEBUG=-all,warn+heap,err+heap";
        CWindowTest::SetUp();
        for (const char* name : {"full", "empty"}) m_folders.MakeFolder(name);
        const std::wstring full = m_folders.GetPath("full");
        ReplaceShell(static_cast<HMODULE>(m_module->GetModule().handle),
                     {full, m_folders.GetPath("empty"), full});
    }

    // The walk deletes them as it goes.
    static void SupplyPresets(std::wstring folder) {
        CValueList parameters;
        DefineParameters(parameters);
        CPresetLibrary library(parameters);
        library.LoadPresets(std::move(folder));
        for (const wchar_t* name : {L"Soft", L"Softer", L"Stage"}) {
            // The second letter decides: "Soft" and "Softer" go into the group "Studio", while
            // "Stage" stays without a group.
            const wchar_t* group = name[1] == L'o' ? L"Studio" : L"";
            ASSERT_TRUE(library.SavePreset(name, group, L"Notes", CValueDataList(parameters)));
        }
    }

    // One call of the module, until the walk closes its window or `lastEvent` is reached. Then the
    // user leaves, or every other time a quit message arrives in whatever is open.
    void Visit(int number, int lastEvent) {
        // The divisors below share no factor with each other or with the nine pictures, so in a
        // long walk each special case meets each picture. With seed 1, visit 4 would draw "Lab",
        // but 4 % 11 is 4 and it shows the about box instead.
        const auto& picture = kPictures[(m_seed + number) % std::size(kPictures)];
        const bool aboutOnly = number % 11 == 4;
        SCOPED_TRACE(aboutOnly ? "the about box" : picture.name);
        SupplyPresets(GetSettingsPath());
        SupplyPresets(m_folders.GetPath("full"));
        if (number % 13 == 6) StorePreference(pref::kLicenseAccepted, false);
        if (number % 5 == 2) MakeUpdateCheckDue();

        devhost::Options options{.playInfo = abi::PlayInfo::ShowDialog};
        // Depends on seed and number alone, so a failing run can be repeated. The result is from
        // 20 to 169: visit 5 with seed 1 gives 20 + 186 % 150 = 56.
        if (number % 7 == 5) options.failAt = 20 + (m_seed + 37 * number) % 150;
        // Set anew in each visit, since it excuses a complaint in ExpectNoFaults that would
        // otherwise be a failure.
        m_hostMayFail = options.failAt != 0;

        Document document = picture.make();
        devhost::Report report;
        std::atomic<bool> ended = false;
        CWindowDriver::Run(
            [&] {
                report = aboutOnly ? RunAbout() : RunFilter(document, options);
                // Comes after the report is stored. Look waits for this flag when no window is
                // left.
                ended = true;
            },
            [&](CWindowDriver& driver) {
                Walk(driver, lastEvent, ended);
                // Leave deals only with what is in front, so a message box above a dialog above
                // the main window takes three rounds. Odd visits skip this.
                for (int depth = 0; number % 2 == 0 && depth < 4 && !HasFailure(); ++depth)
                    if (Scene scene = Look(driver, ended); scene.window)
                        m_user.Leave(driver, std::move(scene));
            });

        // Other results pass only if the report names a call that failed.
        const bool isOrderly = report.result == abi::kNoError || report.result == abi::kUserCancelled;
        EXPECT_TRUE(isOrderly || !report.failedCall.empty()) << report.result;
        m_accepted += !aboutOnly && report.result == abi::kNoError;
        ReadLastUsed();  // which expects a whole file
        // With the heap this time, as a visit may end before its 25th step.
        ExpectNoFaults(true);
    }

    static void MakeUpdateCheckDue() {
        StorePreference(pref::kCheckForUpdates, true);
        StorePreference(pref::kLastUpdateCheck, 0);
    }

    // Without a window once the call has ended.
    static Scene Look(CWindowDriver& driver, const std::atomic<bool>& ended) {
        Scene scene;
        // Between two dialogs there may be no window for a moment, so an empty scene alone does
        // not mean that the call is over.
        driver.WaitUntil("a window, or the end of the call", [&] {
            scene = Scene::Look();
            return scene.window || ended;
        });
        return scene;
    }

    void Walk(CWindowDriver& driver, int lastEvent, const std::atomic<bool>& ended) {
        // `lastEvent` counts from the start of the test, not of the visit. It can be overshot,
        // since one act may note many events: a repeated shortcut up to 110.
        for (int step = 1; m_user.GetEventCount() < lastEvent && !HasFailure(); ++step) {
            Scene scene = Look(driver, ended);
            if (!scene.window) return;
            m_user.Act(driver, std::move(scene));
            ExpectNoFaults(step % kStepsPerHeapCheck == 0);
        }
    }

    void ExpectNoFaults(bool checkHeap) {
        // Only the complaint about recording the values is excused, and only in a visit where the
        // host was told to fail.
        for (const std::string& line : m_watch.TakeComplaints())
            EXPECT_TRUE(m_hostMayFail && line.starts_with("Vellumatrix: recording the values failed"))
                << line;
        EXPECT_TRUE(!checkHeap || HeapValidate(GetHeap(), 0, nullptr)) << "the heap is damaged";
    }

    // Must stay above m_user, which is seeded from it: members are initialised in the order of
    // their declaration.
    const unsigned m_seed = GetSetting("VX_WALK_SEED", 1);
    CRandomUser m_user{m_seed};
    int m_accepted = 0;
    bool m_hostMayFail = false;
    CFaultWatch m_watch;
    const CTemporaryFolder m_folders;
    const CLoopbackServer m_server{CLoopbackServer::Page("2400")};
};

TEST_F(RandomWalk, BreaksNothingAndComesEverywhere) {
    const int events = GetSetting("VX_WALK_EVENTS", kDefaultEvents);
    // Short enough for every picture to have its turn.
    const int longestVisit = std::min(events / static_cast<int>(std::size(kPictures)) + 1, 1500);
    const auto isDone = [&] {
        // With the default of 500 events, the walk stops at 500 if each place has been seen, and
        // otherwise at 2500 at the latest, give or take the last act.
        return m_user.GetEventCount() >= events + (m_user.HasBeenEverywhere() ? 0 : kMostExtraEvents);
    };
    int visits = 0;
    while (!isDone() && !HasFailure()) {
        // The lower bound keeps the extra visits from shrinking to nothing once `events` is used
        // up. At 5000 events a visit has up to 556, and the extra ones have 60 each. At 500 the
        // upper bound of 56 decides throughout.
        const int eventsLeft = std::max(events - m_user.GetEventCount(), kShortestVisit);
        // Scene::Look throws when the windows contradict each other. Here that becomes a failure,
        // which ends the loop and still lets the latest events be printed.
        EXPECT_NO_THROW(Visit(visits++, m_user.GetEventCount() + std::min(eventsLeft, longestVisit)));
    }
    // Taken after the last call, so that what each call leaves behind has added up.
    const ResourceCensus left = ResourceCensus::Take();
    EXPECT_EQ(left.windows, 0);
    EXPECT_LT(left.gdiObjects, kMostGdiObjects);
    EXPECT_EQ(KillThreadTimers(), 0);

    if (HasFailure()) std::printf("The latest events:\n%s", m_user.DescribeLatestEvents().c_str());
    std::printf("Seed %u: %d events in %d calls, %d of them ended by OK; %d GDI objects left.\n", m_seed,
                m_user.GetEventCount(), visits, m_accepted, left.gdiObjects);
    for (const auto& [place, count] : m_user.GetVisits()) std::printf("%7d  %ls\n", count, place.c_str());
    // A walk cut short by a failure is not blamed for the places it missed as well.
    EXPECT_TRUE(HasFailure() || m_user.HasBeenEverywhere());
}

}  // namespace
}  // namespace vx::test
