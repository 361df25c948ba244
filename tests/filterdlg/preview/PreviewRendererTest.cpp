#include "filterdlg/preview/PreviewRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <new>
#include <random>
#include <set>
#include <utility>

#include "filterdlg/preview/StampingFilter.h"
#include "support/PumpUntil.h"

namespace vx::test {
namespace {

constexpr Size kThreeByTwoTiles{1800, 1200};
constexpr int kUnfilteredRed = 0xC9;  // of kSkin: higher than every stamp that a test hands over

Picture Flat(Size size) {
    return Picture::Generate(size, [](int, int) { return kSkin; });
}

// What the screen shows of a tile: the red of the planes that it was made from.
struct CStampBitmap final : CTileBitmap {
    CStampBitmap(int red, int reduction) : CTileBitmap(reduction), red(red) {}
    int red;
};

int RedOf(const CImageTile& tile) {
    return tile.GetColorPlanes<std::uint8_t>()[0].At(0, 0);
}

// What one paint put on the screen, tile by tile.
struct Screen {
    PreviewContent content = PreviewContent::Unfiltered;
    std::set<int> reds;  // of the tiles drawn, filtered or not
    int undrawn = 0;     // tiles that the host could not draw
    int unready = 0;     // filtered tiles without a bitmap as sharp as the zoom wants, nor a result to draw
};

// Like the host's provider, it makes most results ready for the screen as they come, and leaves the others
// to the paint; and it draws as the host does.
struct CPreparingProvider final : CMemoryImageProvider {
    using CMemoryImageProvider::CMemoryImageProvider;

    void PrepareNextBitmap(CImageTile& tile, int reduction) override {
        if (!tile.HasColor() || ++prepared % 3 == 0) return;
        tile.TakeSpareBitmap();
        tile.KeepAsNextBitmap(std::make_unique<CStampBitmap>(RedOf(tile), reduction));
    }

    // As the host's DrawTile: a cached bitmap as sharp as the placement wants, else a new one from the
    // planes, which are loaded if need be.
    void Draw(CImageTile& tile, int reduction, bool rebuild, Screen& screen) {
        const auto* cached = static_cast<const CStampBitmap*>(tile.GetBitmap());
        if (cached && !rebuild && cached->GetReduction() <= reduction) {
            screen.reds.insert(cached->red);
            return;
        }
        if (!(tile.HasColor() || tile.Load())) return void(++screen.undrawn);
        if (displayFails) {
            tile.TakeBitmap();
            return void(++screen.undrawn);
        }
        screen.reds.insert(RedOf(tile));
        tile.KeepAsBitmap(std::make_unique<CStampBitmap>(RedOf(tile), reduction));
    }

    int prepared = 0;
    bool displayFails = false;
};

// A renderer behind a view of 400 x 300.
struct Preview {
    explicit Preview(Size size, int failingRead = 0) : source(Flat(size)), levels(FailAt(failingRead)) {
        viewport.SetClientSize({403, 303});
        renderer->SetMode(PreviewMode::Fast);
    }

    CImageDataProvider& FailAt(int read) {
        source.failingRead = read;
        return source;
    }
    // Plays the view after it has moved, or been handed values, and its paint.
    PreviewContent Request() {
        renderer->RequestVisibleTiles();
        return Paint();
    }
    // Plays the view's paint, and what it tells the renderer.
    PreviewContent Paint() {
        const PreviewPicture picture = renderer->GetContent();
        screen = Screen{.content = picture.content};
        const auto draw = [&](CImage& image, bool takeResults) {
            for (CImageTile* tile : renderer->GetVisibleTiles(image)) {
                const int reduction = renderer->GetBitmapReduction(image);
                const bool rebuild = takeResults && tile->HasColor();
                const bool sharp = tile->HasBitmap() && tile->GetBitmap()->GetReduction() <= reduction;
                if (&image != &renderer->GetLevel().before && !rebuild && !sharp) ++screen.unready;
                source.Draw(*tile, reduction, rebuild, screen);
            }
        };
        PreviewLevel& level = renderer->GetLevel();
        switch (picture.content) {
        case PreviewContent::Finished: draw(level.after, true); break;
        case PreviewContent::Previous: draw(level.after, false); break;
        case PreviewContent::Quick: draw(levels.GetQuickImage(), true); break;
        case PreviewContent::Unfiltered: draw(level.before, false); break;
        }
        renderer->OnDrawn(picture);
        return picture.content;
    }
    // Does what the host's message loop does for the timers, until the condition holds; false when it never
    // did within a minute.
    template <typename Condition>
    [[nodiscard]] bool WaitFor(Condition condition) {
        return PumpUntil(condition);
    }
    // Lets the jobs run, with the paints that they ask for, until the screen shows another whole picture.
    std::set<int> NextPicture() {
        const std::set<int> before = Shown();
        EXPECT_TRUE(WaitFor([&] {
            Paint();
            const std::set<int> now = Shown();
            return now.size() == 1 && now != before;
        })) << "no new picture";
        return Shown();
    }
    // Until no frame is under way and none waits, and the screen shows the last, unless the jobs failed.
    void Finish() {
        renderer->RequestVisibleTiles();
        EXPECT_TRUE(WaitFor([&] {
            Paint();
            return renderer->IsDone() &&
                   (screen.content == PreviewContent::Finished || renderer->HasFailed());
        })) << "never done";
    }
    // A slider is dragged to new values, whose frame begins and stalls with its jobs running.
    void DragIntoStalledFrame(const CValueDataList& values) {
        held = true;
        filter.stalled = true;
        const int jobs = filter.jobs;
        renderer->SetValues(values);
        Request();
        ASSERT_TRUE(WaitFor([&] { return filter.jobs > jobs; }));
    }
    std::vector<CImageTile*> Visible() { return renderer->GetVisibleTiles(renderer->GetLevel().after); }
    // The reds that the bitmaps of the visible tiles show; -1 for a tile that was never drawn.
    std::set<int> Shown() {
        std::set<int> reds;
        for (CImageTile* tile : Visible()) {
            const auto* bitmap = dynamic_cast<const CStampBitmap*>(tile->GetBitmap());
            reds.insert(bitmap ? bitmap->red : -1);
        }
        return reds;
    }

    // Of the bitmaps of the visible tiles; 0 for a tile that was never drawn.
    std::set<int> Reductions() {
        std::set<int> reductions;
        for (CImageTile* tile : Visible())
            reductions.insert(tile->HasBitmap() ? tile->GetBitmap()->GetReduction() : 0);
        return reductions;
    }

    CPreparingProvider source;
    CStampingFilter filter;
    CPreviewLevels levels;
    CViewport viewport{source.GetSize(), levels.GetZoomLimit()};
    bool held = false;  // the pointer, by a control that is being dragged
    Screen screen;      // of the last paint
    std::optional<CPreviewRenderer> renderer{std::in_place, levels,      viewport,
                                             filter,        [](bool) {}, [this] { return held; }};
};

TEST(PreviewRenderer, ChoosesTheLevelByZoomModeAndMatte) {
    const struct {
        float zoom;
        PreviewMode mode;
        int matte, maskOn;
        float scale;
    } cases[] = {{10, PreviewMode::Accurate, 0, 1, 1}, {51, PreviewMode::Fast, 0, 1, 1},
                 {50, PreviewMode::Fast, 0, 1, 0.5},   {26, PreviewMode::Fast, 0, 1, 0.5},
                 {25, PreviewMode::Fast, 0, 1, 0.25},  {25, PreviewMode::Accurate, 2, 1, 0.25},
                 {25, PreviewMode::Accurate, 2, 0, 1}};
    Preview preview({64, 64});
    for (const auto& c : cases) {
        preview.viewport.SetZoom(c.zoom);
        preview.renderer->SetMode(c.mode);
        preview.renderer->SetValues(Stamp(1, {{param::kMaskMatte, c.matte}, {param::kApplyMask, c.maskOn}}));
        EXPECT_EQ(preview.renderer->GetLevel().after.GetScale(), c.scale) << c.zoom << ' ' << c.matte;
    }
}

TEST(PreviewRenderer, FiltersOnlyWhatShowsAndOnlyOnce) {
    Preview preview(kThreeByTwoTiles);
    EXPECT_EQ(preview.Request(), PreviewContent::Unfiltered);
    preview.renderer->SetValues(Stamp(1));
    preview.viewport.SetScrollOffset({-1300, -700});
    preview.Request();
    preview.viewport.SetScrollOffset({-400, 0});
    preview.Finish();
    EXPECT_EQ(preview.filter.jobs, 2) << "the tile that was scrolled away before its turn is dropped";

    EXPECT_FALSE(preview.renderer->SetValues(Stamp(1)));
    EXPECT_EQ(preview.Request(), PreviewContent::Finished);

    EXPECT_TRUE(preview.renderer->SetValues(Stamp(2)));
    EXPECT_EQ(preview.Request(), PreviewContent::Previous);
    EXPECT_EQ(preview.renderer->GetVisibleProgress(), 0);
    preview.viewport.SetScrollOffset({-1000, 0});
    EXPECT_EQ(preview.Request(), PreviewContent::Unfiltered) << "a tile that has never been drawn";
}

TEST(PreviewRenderer, NoResultOfOlderValuesSurvivesAtAnyLevel) {
    Preview preview(kThreeByTwoTiles);
    const float zooms[] = {100, 50, 25};
    int stamp = 0;
    for (const float first : zooms) {
        for (const float second : zooms) {
            for (const bool finished : {false, true}) {
                preview.viewport.SetZoom(first);
                preview.renderer->SetValues(Stamp(++stamp));
                preview.Request();
                const int jobs = preview.filter.jobs;
                ASSERT_TRUE(preview.WaitFor([&] { return preview.filter.jobs > jobs; }));
                if (finished) preview.Finish();

                preview.viewport.SetZoom(second);
                preview.renderer->SetValues(Stamp(++stamp));
                preview.Finish();
                preview.viewport.SetZoom(first);
                preview.Finish();
                EXPECT_EQ(preview.Request(), PreviewContent::Finished);
                EXPECT_EQ(preview.Shown(), std::set{stamp}) << first << " then " << second;
            }
        }
    }
}

TEST(PreviewRenderer, NewValuesDoNotWaitForRunningJobs) {
    Preview preview({64, 64});
    preview.filter.stalled = true;
    preview.renderer->SetValues(Stamp(1));
    preview.Request();
    ASSERT_TRUE(preview.WaitFor([&] { return preview.filter.jobs > 0; }));
    preview.renderer->SetValues(Stamp(2));
    EXPECT_EQ(preview.Request(), PreviewContent::Unfiltered);

    preview.filter.stalled = false;
    preview.Finish();
    EXPECT_EQ(preview.Shown(), std::set{2});
}

TEST(PreviewRenderer, ValuesThatComeWhileAFrameIsUnderWayWaitForIt) {
    Preview preview(kThreeByTwoTiles);
    preview.renderer->SetValues(Stamp(1));
    preview.Finish();
    preview.DragIntoStalledFrame(Stamp(2));
    preview.renderer->SetValues(Stamp(3));
    EXPECT_EQ(preview.Request(), PreviewContent::Previous);

    preview.filter.stalled = false;
    EXPECT_EQ(preview.NextPicture(), std::set{2}) << "a slider that keeps moving still shows pictures";
    EXPECT_TRUE(preview.renderer->IsBusy()) << "and the latest values follow at once";
    preview.Finish();
    EXPECT_EQ(preview.Shown(), std::set{3});
}

// Let go, the slider wants the picture of where it stopped; dragged or not, a frame that is three quarters
// done is worth finishing.
TEST(PreviewRenderer, OnceThePointerIsLetGoTheLatestValuesTakeOverAFrameFarFromDone) {
    const struct {
        int tilesDone;  // of six, when the slider is let go at 3
        int firstShown;
    } cases[] = {{1, 3}, {4, 3}, {5, 2}};
    for (const auto& c : cases) {
        Preview preview(kThreeByTwoTiles);
        preview.viewport.SetZoom(25);
        preview.filter.SetMaxThreads(1);
        preview.renderer->SetValues(Stamp(1));
        preview.Finish();
        ASSERT_EQ(preview.Visible().size(), 6U);

        preview.held = true;
        preview.filter.stalledFrom = c.tilesDone;
        preview.renderer->SetValues(Stamp(2));
        preview.Request();
        ASSERT_TRUE(
            preview.WaitFor([&] { return preview.renderer->GetVisibleProgress() >= c.tilesDone * 100 / 6; }));
        preview.renderer->SetValues(Stamp(3));
        preview.Request();
        preview.held = false;
        preview.Request();
        // A key steps on before anything is shown: the frame of 3 is not given up as well.
        preview.renderer->SetValues(Stamp(4));
        preview.Request();

        preview.filter.stalledFrom = std::numeric_limits<int>::max();
        EXPECT_EQ(preview.NextPicture(), std::set{c.firstShown}) << c.tilesDone << " tiles done";
        preview.Finish();
        EXPECT_EQ(preview.Shown(), std::set{4});
    }
}

// Drawn at a quarter or less, a result is made ready for the screen at a quarter of its size. Zoomed in, it
// is filtered again for a sharp bitmap, while the unfiltered picture stands in: a coarse bitmap is never
// drawn. Zoomed out, a sharp one stays.
TEST(PreviewRenderer, AtAQuarterOrLessBitmapsAreReducedAndZoomingInSharpensThem) {
    Preview preview(kThreeByTwoTiles);
    preview.renderer->SetMode(PreviewMode::Accurate);
    const struct {
        float zoom;
        PreviewContent meanwhile;
        int reduction;
    } steps[] = {{25, PreviewContent::Unfiltered, 4},
                 {26, PreviewContent::Unfiltered, 1},
                 {10, PreviewContent::Finished, 1},
                 {100, PreviewContent::Finished, 1}};
    preview.renderer->SetValues(Stamp(1));
    for (const auto& step : steps) {
        preview.viewport.SetZoom(step.zoom);
        const int jobs = preview.filter.jobs;
        EXPECT_EQ(preview.Request(), step.meanwhile) << step.zoom;
        preview.Finish();
        EXPECT_EQ(preview.Reductions(), std::set{step.reduction}) << step.zoom;
        EXPECT_EQ(preview.Shown(), std::set{1});
        EXPECT_EQ(preview.filter.jobs > jobs, step.meanwhile != PreviewContent::Finished) << step.zoom;
    }
}

// A matte shows at a level of its own. Values that switch it while a frame is under way are shown at their
// level, and not as those of the frame.
TEST(PreviewRenderer, SwitchingTheMatteDuringAFrameShowsTheNewValues) {
    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, 2}, std::pair{2, 0}}) {
        Preview preview(kThreeByTwoTiles);
        preview.renderer->SetMode(PreviewMode::Accurate);
        preview.viewport.SetZoom(25);
        preview.renderer->SetValues(Stamp(1, {{param::kMaskMatte, from}}));
        preview.Finish();

        preview.DragIntoStalledFrame(Stamp(2, {{param::kMaskMatte, from}}));
        preview.renderer->SetValues(Stamp(3, {{param::kMaskMatte, to}}));
        preview.Request();

        preview.filter.stalled = false;
        preview.Finish();
        EXPECT_EQ(preview.Shown(), std::set{3}) << "the matte from " << from << " to " << to;
    }
}

// A tile that was out of view while newer values began keeps the bitmap of older ones. Back in view, it is
// not shown beside tiles of the newer values.
TEST(PreviewRenderer, ATileThatComesBackIntoViewIsNotShownWithOlderValues) {
    Preview preview({1800, 600});
    preview.viewport.SetScrollOffset({-400, 0});  // the first two tiles
    CImageTile& first = *preview.Visible().front();
    preview.renderer->SetValues(Stamp(1));
    preview.Finish();
    ASSERT_EQ(preview.Shown(), std::set{1});

    preview.held = true;
    preview.filter.stalledFrom = 1;  // the first tile's job ends, the second's waits
    preview.renderer->SetValues(Stamp(2));
    preview.Request();
    ASSERT_TRUE(preview.WaitFor([&] { return preview.renderer->GetStage(first) >= TileStage::InPlanes; }));
    preview.viewport.SetScrollOffset({-700, 0});  // the second only
    preview.Request();
    preview.renderer->SetValues(Stamp(3));  // waits for the second tile
    preview.Request();
    preview.filter.stalledFrom = std::numeric_limits<int>::max();
    EXPECT_EQ(preview.NextPicture(), std::set{2});

    preview.viewport.SetScrollOffset({-400, 0});
    const PreviewContent content = preview.Request();
    EXPECT_TRUE(content == PreviewContent::Unfiltered || preview.Shown().size() == 1)
        << "shown: " << testing::PrintToString(preview.Shown());
    preview.Finish();
    EXPECT_EQ(preview.Shown(), std::set{3});
}

// Under a matte, the quick image shows a change of the mask at once; the frame that was under way is not
// shown after it.
TEST(PreviewRenderer, AfterTheQuickImageNoOlderFrameIsShown) {
    for (const PreviewMode mode : {PreviewMode::Fast, PreviewMode::Accurate}) {
        Preview preview(kThreeByTwoTiles);
        preview.renderer->SetMode(mode);
        preview.renderer->SetValues(Stamp(1));
        preview.Finish();

        preview.DragIntoStalledFrame(Stamp(2));
        preview.renderer->SetValues(Stamp(3, {{param::kApplyMask, 1}, {param::kMaskMatte, 1}}));
        EXPECT_EQ(preview.Request(), PreviewContent::Quick);
        EXPECT_EQ(preview.screen.reds, std::set{3});

        preview.filter.stalled = false;
        ASSERT_TRUE(preview.WaitFor([&] {
            preview.Paint();
            EXPECT_NE(preview.screen.reds, std::set{2}) << "the frame of older values, after the quick image";
            return preview.renderer->IsDone() && preview.screen.content == PreviewContent::Finished;
        }));
        EXPECT_EQ(preview.screen.reds, std::set{3});
    }
}

// Whatever comes in whatever order, every paint shows a whole picture (every visible tile of one set of
// values, the quick image or the unfiltered picture), of values never older than those shown before, and
// no bitmap coarser than the zoom wants; once the values stop, the screen ends with the latest.
TEST(PreviewRenderer, EveryPaintShowsAWholePictureNeverOlderThanTheOneBefore) {
    constexpr float kZooms[] = {10, 25, 26, 50, 100, 200};
    std::mt19937 random(23);
    std::map<PreviewContent, int> checked;
    for (int round = 0; round < 16; ++round) {
        Preview preview(kThreeByTwoTiles, /*failingRead=*/round % 4 == 3 ? 1 : 0);  // short of memory
        preview.filter.SetMaxThreads(round % 2 == 0 ? 1 : 4);
        int stamp = 0;
        int highest = 0;
        int matte = 0;
        int hue = 90;
        const auto check = [&](int step) {
            preview.Paint();
            const Screen& screen = preview.screen;
            SCOPED_TRACE(testing::Message() << "round " << round << ", step " << step);
            EXPECT_EQ(screen.unready, 0) << "a coarse bitmap, or the unfiltered pixels of a filtered tile";
            if (screen.content == PreviewContent::Unfiltered) {
                EXPECT_LE(screen.reds, std::set{kUnfilteredRed});
                return;
            }
            if (screen.reds.empty()) return;  // the host could draw none of it
            ASSERT_EQ(screen.reds.size(), 1U) << "a picture of more than one set of values";
            const int red = *screen.reds.begin();
            EXPECT_GE(red, highest) << "older values after newer ones";
            EXPECT_LE(red, stamp);
            highest = std::max(highest, red);
            ++checked[screen.content];
        };
        const auto hand = [&](bool held) {
            preview.held = held;
            preview.renderer->SetValues(
                Stamp(++stamp, {{param::kApplyMask, 1}, {param::kMaskMatte, matte}, {param::kMaskHue, hue}}));
            preview.renderer->RequestVisibleTiles();
        };
        for (int step = 0; step < 150; ++step) {
            switch (random() % 12) {
            case 0: hand(true); break;   // a slider dragged
            case 1: hand(false); break;  // a key
            case 2:
                matte = matte != 0 ? 0 : 1 + static_cast<int>(random() % 2);
                hand(preview.held);
                break;
            case 3:
                hue = 80 + static_cast<int>(random() % 20);
                hand(preview.held);
                break;
            case 4:
                preview.renderer->SetMode(random() % 2 == 0 ? PreviewMode::Fast : PreviewMode::Accurate);
                preview.renderer->RequestVisibleTiles();
                break;
            case 5:
                preview.viewport.SetZoom(kZooms[random() % std::size(kZooms)]);
                preview.renderer->RequestVisibleTiles();
                break;
            case 6:  // a tile out of view, and back
                preview.viewport.SetScrollOffset(
                    {-static_cast<int>(random() % 1600), -static_cast<int>(random() % 1000)});
                preview.renderer->RequestVisibleTiles();
                break;
            case 7:
                preview.viewport.SetSplitMode(static_cast<SplitMode>(random() % 3));
                preview.renderer->RequestVisibleTiles();
                break;
            case 8:  // let go, or the capture lost, which tells nobody
                preview.held = false;
                if (random() % 2 == 0) preview.renderer->RequestVisibleTiles();
                break;
            case 9:
                preview.filter.failing = random() % 4 == 0;
                preview.source.displayFails = random() % 6 == 0;
                preview.renderer->Retry();
                preview.renderer->RequestVisibleTiles();
                break;
            default: {  // the jobs run, and the view paints as they come
                const int jobs = preview.filter.jobs + 1 + static_cast<int>(random() % 4);
                ASSERT_TRUE(preview.WaitFor([&] {
                    check(step);
                    // Values that wait for results which the host cannot draw wait until it can.
                    return preview.filter.jobs >= jobs || preview.renderer->IsDone() ||
                           preview.source.displayFails;
                }));
            }
            }
            check(step);
        }
        preview.filter.failing = false;
        preview.source.displayFails = false;
        preview.renderer->Retry();
        hand(false);
        preview.Finish();
        check(-1);
        EXPECT_EQ(preview.screen.content, PreviewContent::Finished) << "round " << round;
        EXPECT_EQ(preview.screen.reds, std::set{stamp}) << "round " << round;
    }
    std::printf("Checked %d finished, %d previous and %d quick pictures.\n",
                checked[PreviewContent::Finished], checked[PreviewContent::Previous],
                checked[PreviewContent::Quick]);
    for (const PreviewContent kind :
         {PreviewContent::Finished, PreviewContent::Previous, PreviewContent::Quick})
        EXPECT_GT(checked[kind], 0) << "a kind of picture that was never checked";
}

TEST(PreviewRenderer, UnderAMatteAMaskChangeShowsAtOnce) {
    Preview preview(kThreeByTwoTiles);
    const auto change = [&](int stamp, int hue, int matte) {
        preview.renderer->SetValues(Stamp(stamp, {{param::kMaskHue, hue}, {param::kMaskMatte, matte}}));
        const PreviewContent content = preview.Request();
        if (content == PreviewContent::Quick) {
            EXPECT_EQ(preview.screen.reds, std::set{stamp});
        }
        preview.Finish();
        EXPECT_EQ(preview.Request(), PreviewContent::Finished);
        return content;
    };
    EXPECT_EQ(change(1, 90, 1), PreviewContent::Quick);
    EXPECT_EQ(change(2, 91, 1), PreviewContent::Quick);
    EXPECT_EQ(change(3, 91, 1), PreviewContent::Previous) << "the mask is as it was";
    EXPECT_EQ(change(4, 92, 0), PreviewContent::Previous) << "no matte";
}

TEST(PreviewRenderer, TinyAndThinPicturesRenderAtEveryZoom) {
    for (const Size size : {Size{1, 1}, Size{3, 3}, Size{7, 2}, Size{2000, 1}, Size{3, 2000}}) {
        Preview preview(size);
        for (const int zoom : kZoomSteps) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " at " << zoom);
            preview.viewport.SetZoom(static_cast<float>(zoom));
            preview.renderer->SetValues(Stamp(zoom / 10, {{param::kMaskMatte, 1}, {param::kMaskHue, zoom}}));
            EXPECT_NE(preview.Request(), PreviewContent::Quick) << "the quick image has no pixels";
            preview.Finish();
            EXPECT_EQ(preview.Shown(), std::set{zoom / 10});
            EXPECT_EQ(SampleColor(preview.renderer->GetLevel().before, {size.width - 1, size.height - 1}),
                      0x788FC9U);
        }
    }
}

TEST(PreviewRenderer, GivesUpOnFailingJobsUntilItIsAskedAgain) {
    Preview preview({64, 64});
    preview.renderer->SetValues(Stamp(1));
    preview.Finish();

    preview.filter.failing = true;
    preview.renderer->SetValues(Stamp(2));
    preview.Finish();
    EXPECT_TRUE(preview.renderer->HasFailed());
    EXPECT_EQ(preview.Request(), PreviewContent::Unfiltered) << "not the result of the old values";
    EXPECT_FALSE(preview.renderer->IsBusy()) << "a paint does not try again";

    preview.filter.failing = false;
    preview.renderer->Retry();
    preview.Finish();
    EXPECT_EQ(preview.Shown(), std::set{2});
}

TEST(PreviewRenderer, WithoutTheFullSizeLevelTheZoomStopsAtHalfAndLittleIsKept) {
    Preview preview(kThreeByTwoTiles, /*failingRead=*/1);
    preview.renderer->SetMode(PreviewMode::Accurate);
    preview.viewport.SetZoom(200);
    EXPECT_EQ(preview.viewport.GetZoom(), 50);
    EXPECT_EQ(preview.renderer->GetLevel().after.GetScale(), 0.5F);

    preview.viewport.SetScrollOffset({});
    preview.renderer->SetValues(Stamp(1));
    preview.Finish();
    const CImageTile& first = *preview.Visible().front();
    preview.viewport.SetScrollOffset({-400, 0});
    preview.Finish();
    EXPECT_FALSE(first.HasBitmap() || first.HasColor());
    preview.viewport.SetScrollOffset({});
    preview.Finish();
    EXPECT_EQ(preview.Shown(), std::set{1});
}

TEST(PreviewLevels, APictureOfMoreThanTwoGigabytesKeepsItsFullSizeLevel) {
    // A size without pixels, which claims to be cached.
    struct Source : CImageDataProvider {
        int GetWidth() const override { return 30000; }
        int GetHeight() const override { return 24000; }
        bool CanWriteTransparency() const override { return false; }
        bool HasFailed() const override { return false; }
        bool MakeImageAvailable(const ImageLayout&) override { return true; }
        bool MakeSampleAvailable(const ImageLayout&) override { return true; }
        void DropCachedImage(const ImageLayout&) override {}
        void ReleaseCachedTiles() override {}
        bool LoadTile(CImageTile&) override { return false; }
        bool WriteTile(CImageTile&) override { return false; }
        Rect DrawTile(ControlDraw&, CImageTile&, const TilePlacement&, bool) override { return {}; }
    } source;
    void* const room = ::operator new(2'160'000'000, std::nothrow);
    const bool hasRoom = room != nullptr;
    ::operator delete(room);
    if (!hasRoom) GTEST_SKIP() << "this machine cannot reserve three bytes for each pixel";

    EXPECT_TRUE(CPreviewLevels(source).HasFullResolution());
}

TEST(PreviewRenderer, LeavesNoJobBehind) {
    Preview preview(kThreeByTwoTiles);
    preview.viewport.SetZoom(10);
    preview.renderer->SetValues(Stamp(1));
    preview.Request();
    ASSERT_TRUE(preview.WaitFor([&] { return preview.filter.jobs > 0; }));
    preview.renderer.reset();
    for (const PreviewLevel& level : preview.levels.GetAll())
        EXPECT_FALSE(preview.filter.IsBusyWith(level.after));
}

TEST(SampleColor, AveragesWhatLiesInsideThePicture) {
    CMemoryImageProvider source(Picture::Generate({800, 20}, [](int x, int y) {
        return std::array{x % 200, 10 * y, 7};
    }));
    CPreviewLevels levels(source);
    CImage& image = levels.GetAll()[0].before;
    EXPECT_EQ(SampleColor(image, {50, 10}), 0x076432U);
    EXPECT_EQ(SampleColor(image, {0, 19}), 0x07AF01U) << "columns 0 to 3, rows 16 to 19";
    EXPECT_EQ(SampleColor(image, {600, 10}), 0x076455U) << "across two tiles: (197 + 198 + 199 + 6) / 7";
    for (const Point outside : {Point{-1, 0}, Point{800, 0}, Point{0, 20}})
        EXPECT_EQ(SampleColor(image, outside), std::nullopt);
}

}  // namespace
}  // namespace vx::test
