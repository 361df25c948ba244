/*
 * Runs the whole application on a picture in memory, with a product whose windows are replaced by
 * callbacks. CTestCall supplies the host's values, answers for the user and notes each window and
 * each return of values in `events`. The tests compare that string, the provider's counts of reads
 * and writes, and the output picture. Settings live in a temporary folder, so a second call on the
 * same folder shows what the first one saved.
 */
#include "app/Application.h"

#include <gtest/gtest.h>

#include "support/MemoryImageProvider.h"
#include "support/ScriptedFilter.h"
#include "support/TemporaryFolder.h"
#include "support/WindowlessProduct.h"

namespace vx::test {
namespace {

// Two tiles of grainy skin, whose automatic hue is 106.
Picture Portrait(bool sixteenBit = false) {
    // Multiplying by 257 spreads 8-bit tones over 16 bits: 255 becomes 65535 and 200 becomes
    // 51400.
    const int unit = sixteenBit ? 257 : 1;
    const auto colorAt = [&](int x, int y) {
        // The grain is -2, 0 or 2. All three channels get the same amount, so their differences,
        // and with them the hue, are equal in every pixel.
        const int grain = (x * 7 + y * 13) % 3 * 2 - 2;
        return std::array{(200 + grain) * unit, (139 + grain) * unit, (100 + grain) * unit};
    };
    return Picture::Generate({750, 12}, colorAt, sixteenBit);
}
constexpr int kAutoHue = 106;

// One call from a host. The test plays the host's values and the user at the windows.
class CTestCall : public CApplication {
public:
    explicit CTestCall(const CTemporaryFolder& userRoot, Picture picture = Portrait(), bool scripted = false)
        : CApplication(std::make_unique<CMemoryImageProvider>(std::move(picture)),
                       CSettingsFolder(userRoot.GetPath())) {
        // Attached in the body, when the application that the product refers to has been
        // constructed.
        AttachProductFunctions(std::make_unique<Product>(*this, scripted));
    }

    bool silent = false;
    bool accepts = true;
    std::vector<CValueData> hostValues;
    std::function<bool()> inMainWindow = [] { return true; };
    std::string events;

    CMemoryImageProvider& Source() { return static_cast<CMemoryImageProvider&>(GetDataProvider()); }
    // For calls made with `scripted`: the cast throws std::bad_cast when the filter is of another
    // kind.
    CScriptedFilter& Script() { return dynamic_cast<CScriptedFilter&>(GetImageFilter()); }
    CValueList& Live() { return GetSession().GetValueList(); }

    // Adds the event after a space and returns true, so that a caller can put it before the real
    // answer with &&.
    bool Note(const char* event) {
        events += events.empty() ? event : std::string(" ") + event;
        return true;
    }

private:
    struct Product : CWindowlessProduct {
        Product(CTestCall& call, bool scripted)
            : CWindowlessProduct(call), m_call(call), m_scripted(scripted) {}

        std::unique_ptr<CImageFilter> CreateImageFilter() override {
            return m_scripted ? std::make_unique<CScriptedFilter>() : CWindowlessProduct::CreateImageFilter();
        }
        // The event is noted before the answer is looked at, so a declined agreement appears in
        // `events` too.
        bool ShowAgreement() override { return m_call.Note("agreement") && m_call.accepts; }
        bool RunFilterDialog() override { return m_call.Note("window") && m_call.inMainWindow(); }
        void ShowMainAbout() override { m_call.Note("about"); }

        CTestCall& m_call;
        bool m_scripted;
    };

    RunMode ReadHostParameters() override {
        // Host values go straight into the live list; an id that is not in hostValues keeps what
        // the list already holds.
        for (const CValueData& value : hostValues) Live().SetValue(value.GetId(), value.GetValue());
        return silent ? RunMode::Silent : RunMode::WithWindow;
    }
    void WriteHostParameters() override { Note("values"); }
};

// The threshold that the next run starts with.
int LastUsedThreshold(const CTemporaryFolder& userRoot) {
    // No host values are given, so the threshold comes from the settings in the folder. Cancelling
    // keeps this run from saving a threshold of its own.
    CTestCall next(userRoot);
    next.inMainWindow = [] { return false; };
    EXPECT_FALSE(next.Run());
    return next.Live().GetValue(param::kThreshold);
}

TEST(Application, WhatARunShowsWritesAndSaves) {
    const auto toNewLayer = [](CTestCall& call) { call.hostValues.push_back({param::kOutput, 1}); };
    const struct {
        const char* what;
        std::function<void(CTestCall&)> arrange;
        bool succeeds;
        const char* events;
        int writes;
    } cases[] = {
        {"OK", [](auto&) {}, true, "agreement window values", 2},
        {"silent", [](auto& call) { call.silent = true; }, true, "agreement", 2},
        {"new layer", toNewLayer, true, "agreement window values", 0},
        {"new layer, silent", [&](auto& call) { toNewLayer(call), call.silent = true; }, true, "agreement",
         2},
        {"Cancel", [](auto& call) { call.inMainWindow = [] { return false; }; }, false, "agreement window",
         0},
        {"declined", [](auto& call) { call.accepts = false; }, false, "agreement", 0},
        {"first read fails", [](auto& call) { call.Source().failingRead = 2; }, false, "", 0},
        {"render's read fails", [](auto& call) { call.Source().failingRead = 3; }, false, "agreement window",
         0},
        {"write fails", [](auto& call) { call.Source().failingWrite = 1; }, false, "agreement window", 1},
        {"a read under the window fails",
         [](auto& call) {
             // The third read is the first one after the window opens. In the case of the render's
             // read the render makes it; here the window does.
             call.Source().failingRead = 3;
             // The negation turns the failed request into an OK, so the run fails because of the
             // read and not because of a Cancel.
             call.inMainWindow = [&] { return !call.Source().MakeImageAvailable({{750, 12}, 100}); };
         },
         false, "agreement window", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that no accepted agreement or saved threshold carries
        // over.
        const CTemporaryFolder userRoot;
        CTestCall call(userRoot);
        // Set before `arrange`, because the new layer cases append to this list.
        call.hostValues = {{param::kThreshold, 31}};
        c.arrange(call);

        EXPECT_EQ(call.Run(), c.succeeds);
        EXPECT_EQ(call.events, c.events);
        // The picture has two tiles and each takes one write. A write that fails is counted as
        // well.
        EXPECT_EQ(call.Source().writes, c.writes);
        // Both tiles must have arrived for the output to differ: the case with one failed write
        // expects it untouched.
        EXPECT_EQ(call.Source().output != call.Source().input, c.writes == 2);
        // Success alone decides what is saved: a new layer with no writes still stores 31, while a
        // failed or cancelled run leaves the 20 of a fresh folder.
        EXPECT_EQ(LastUsedThreshold(userRoot), c.succeeds ? 31 : 20);
    }
}

TEST(Application, ASilentRunSamplesALargePictureAndComesToTheSameResult) {
    // Green depends on y % 8, which is the same in every eighth row. The sampled rows are
    // therefore alike, while the rows between them differ.
    const auto colorAt = [](int x, int y) {
        return std::array{200, 110 + x % 7 * 4 + y % 8 * 6, 100 + x % 8 * 3};
    };
    const Picture picture = Picture::Generate({2400, 40}, colorAt);  // every eighth row is analysed
    const CTemporaryFolder userRoot;
    CTestCall shown(userRoot, picture), silent(userRoot, picture), failing(userRoot, picture);
    silent.silent = failing.silent = true;
    // The third read falls among the five sampled rows, so this run fails in the analysis, before
    // anything is written.
    failing.Source().failingRead = 3;

    ASSERT_TRUE(shown.Run());
    ASSERT_TRUE(silent.Run());
    EXPECT_EQ(silent.Source().reads, 5 + 4) << "five rows, then the render's four tiles";
    for (const FourCCId id : {param::kMaskHue, param::kMaskSaturation, param::kMaskLuminance})
        EXPECT_EQ(silent.Live().GetValue(id), shown.Live().GetValue(id));
    EXPECT_TRUE(silent.Source().output == shown.Source().output);
    EXPECT_FALSE(failing.Run());
    EXPECT_EQ(failing.Source().writes, 0);
}

TEST(Application, AnAcceptedAgreementIsRememberedEvenWhenTheRunIsCancelled) {
    const CTemporaryFolder userRoot;
    const auto run = [&](bool accepts) {
        CTestCall call(userRoot);
        call.accepts = accepts;
        call.inMainWindow = [] { return false; };
        EXPECT_FALSE(call.Run());
        return call.events;
    };
    // The order matters: a refusal is not remembered, so the second run asks again. Its acceptance
    // is, although the window is cancelled, so the third run does not ask and its refusal has no
    // effect.
    EXPECT_EQ(run(false), "agreement");
    EXPECT_EQ(run(true), "agreement window");
    EXPECT_EQ(run(false), "window");

    // An empty picture will do, as the about box does not run the filter.
    CTestCall about(userRoot, {});
    about.ShowAbout();
    EXPECT_EQ(about.events, "about");
    EXPECT_TRUE(about.GetPreferences().IsOn(pref::kLicenseAccepted)) << "the about box has the preferences";
}

TEST(Application, SettingsThatCannotBeSavedDoNotUndoTheRender) {
    const CTemporaryFolder userRoot;
    // A folder cannot be made where a file has its name, so saving fails while the picture is
    // still written.
    userRoot.Write("glowHaven", "a file where the folder should be");
    CTestCall call(userRoot);
    EXPECT_TRUE(call.Run());
    EXPECT_EQ(call.Source().writes, 2);
    EXPECT_EQ(call.events, "agreement window values");
}

TEST(Application, AJobThatThrowsEndsTheRunWithNothingSaved) {
    const CTemporaryFolder userRoot;
    CTestCall call(userRoot, Portrait(), true);
    call.hostValues = {{param::kThreshold, 31}};
    // The exception leaves Run as it is instead of becoming a false result.
    call.Script().work = [](CImageTile&, const CValueDataList&) { throw std::bad_alloc(); };
    EXPECT_THROW((void)call.Run(), std::bad_alloc);
    EXPECT_EQ(call.Source().writes, 0);
    EXPECT_EQ(call.events, "agreement window");
    // The host's 31 was live during the run but did not reach the settings.
    EXPECT_EQ(LastUsedThreshold(userRoot), 20);
}

TEST(Application, TheFinalRenderHasTheFullDepthNoMatteAndThePreferredThreads) {
    for (const int threads : {1, 2}) {
        const CTemporaryFolder userRoot;
        CTestCall call(userRoot, Portrait(true), true);
        call.GetPreferences().SetValue(pref::kThreadCount, threads);
        call.inMainWindow = [&] {
            // Chosen in the window, as a user would, so the values are in the live list when the
            // final render starts.
            call.Live().SetValue(param::kMaskMatte, MaskMatte::White);
            call.Live().SetValue(param::kFine, 7);
            return true;
        };
        // Starts at -1, which neither expected count equals, so a job that never starts is
        // noticed.
        int writesAtLastStart = -1;
        call.Script().onStart = [&](CImageTile&) { writesAtLastStart = call.Source().writes; };
        call.Script().work = [](CImageTile& tile, const CValueDataList& values) {
            // Copies the values that the job received into the first two planes, where the output
            // can show them; the third plane stays as it was.
            const auto planes = tile.GetColorPlanes<std::uint16_t>();
            planes[0].Fill(static_cast<std::uint16_t>(values.GetValue(param::kMaskMatte)));
            planes[1].Fill(static_cast<std::uint16_t>(values.GetValue(param::kFine)));
        };

        ASSERT_TRUE(call.Run());
        // The last pixel lies in the second tile. The matte arrives as 0 although White was
        // chosen, kFine arrives as 7, and the third channel keeps 100 * 257 = 25700, which 8 bits
        // could not hold.
        EXPECT_EQ(call.Source().output.At(749, 11), (std::array{0, 7, call.Source().input.At(749, 11)[2]}));
        // The matte is left out for the render alone; the user's choice stays in the live list.
        EXPECT_EQ(call.Live().GetValueAs<MaskMatte>(param::kMaskMatte), MaskMatte::White);
        // One thread writes the first tile before it starts the second, so it sees one write. Two
        // threads have both tiles started before either is written.
        EXPECT_EQ(writesAtLastStart, threads == 1 ? 1 : 0);
    }
}

TEST(MaskStatus, ChoosesBetweenTheAnalysisTheStartingValuesAndTheUsersOwn) {
    const struct {
        MaskStatus status;
        int hueAtStart;
        int hueAfterEditAndPreset;
    } cases[] = {
        {MaskStatus::Auto, kAutoHue, kAutoHue},
        {MaskStatus::LastUsed, 33, 33},
        {MaskStatus::Custom, 33, 150},
    };
    for (const auto& c : cases) {
        const CTemporaryFolder userRoot;
        CTestCall call(userRoot);
        // The host supplies a hue of 33 each time. Auto replaces it with the analysed 106, the
        // other two keep it.
        call.hostValues = {{param::kMaskStatus, static_cast<int>(c.status)}, {param::kMaskHue, 33}};
        call.inMainWindow = [] { return false; };
        ASSERT_FALSE(call.Run());
        const CApplicationFunction& product = call.GetProductFunctions();
        EXPECT_EQ(call.Live().GetValue(param::kMaskHue), c.hueAtStart);
        // A supplied hue does not count as customized at the start, not even with Custom.
        EXPECT_FALSE(product.IsMaskCustomized());

        call.Live().SetValue(param::kMaskHue, 150);
        EXPECT_TRUE(product.IsMaskCustomized());

        ASSERT_TRUE(call.ApplyPreset(preset::kSmoothingNormal));
        // After the edit to 150, the preset brings back 106 for Auto and the starting 33 for
        // LastUsed, but leaves 150 for Custom.
        EXPECT_EQ(call.Live().GetValue(param::kMaskHue), c.hueAfterEditAndPreset);
        // Where the preset restored the hue, the mask no longer counts as customized.
        EXPECT_EQ(product.IsMaskCustomized(), c.status == MaskStatus::Custom);
    }
}

}  // namespace
}  // namespace vx::test
