#include "filterdlg/preview/PreviewRenderer.h"

#include <gtest/gtest.h>

#include <new>
#include <random>
#include <set>
#include <utility>

#include "filterdlg/preview/StampingFilter.h"

namespace vx::test {
namespace {

constexpr Size kThreeByTwoTiles{1800, 1200};

Picture Flat(Size size) {
    return Picture::Generate(size, [](int, int) { return kSkin; });
}

// What the screen shows of a tile: the red of its result when it was drawn.
struct CStampBitmap final : CTileBitmap {
    CStampBitmap(int red, int reduction) : CTileBitmap(reduction), red(red) {}
    int red;
};

// Like the host's provider, it makes most results ready for the screen as they come, and leaves the others
// to the paint.
struct CPreparingProvider final : CMemoryImageProvider {
    using CMemoryImageProvider::CMemoryImageProvider;

    void PrepareNextBitmap(CImageTile& tile, int reduction) override {
        if (!tile.HasColor() || ++prepared % 3 == 0) return;
        tile.TakeNextBitmap();
        tile.SetNextBitmap(
            std::make_unique<CStampBitmap>(tile.GetColorPlanes<std::uint8_t>()[0].At(0, 0), reduction));
        tile.FreeColor();
    }

    int prepared = 0;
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
    // Plays the view's paint: finished tiles are drawn, and those in planes give up their planes.
    PreviewContent Paint() {
        const PreviewContent content = renderer->GetContent();
        if (content != PreviewContent::Finished) return content;
        bool drewResults = false;
        for (CImageTile* tile : Visible()) {
            if (!tile->HasColor()) continue;
            tile->SetBitmap(std::make_unique<CStampBitmap>(tile->GetColorPlanes<std::uint8_t>()[0].At(0, 0),
                                                           renderer->GetBitmapReduction(tile->GetOwner())));
            tile->FreeColor();
            drewResults = true;
        }
        if (drewResults) renderer->OnResultsDrawn();
        return content;
    }
    // Lets the jobs run, with the paints that they ask for, until the screen shows another whole picture.
    std::set<int> NextPicture() {
        const std::set<int> before = Shown();
        filter.TickUntil([&] {
            Paint();
            const std::set<int> now = Shown();
            return now.size() == 1 && now != before;
        });
        return Shown();
    }
    // Until no frame is under way and none waits.
    void Finish() {
        renderer->RequestVisibleTiles();
        do filter.TickUntil([&] { return !renderer->IsBusy(); });
        while (Paint(), renderer->IsBusy());
    }
    std::vector<CImageTile*> Visible() { return renderer->GetVisibleTiles(renderer->GetLevel().after); }
    // The reds in the planes of the visible tiles; -1 for a tile without planes.
    std::set<int> Reds(CImage& image) {
        std::set<int> reds;
        for (CImageTile* tile : renderer->GetVisibleTiles(image))
            reds.insert(tile->HasColor() ? tile->GetColorPlanes<std::uint8_t>()[0].At(0, 0) : -1);
        return reds;
    }
    // The reds that the screen shows of the visible tiles; -1 for a tile that was never drawn.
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
                preview.filter.TickUntil([&] { return preview.filter.jobs > jobs; });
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
    preview.filter.TickUntil([&] { return preview.filter.jobs > 0; });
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
    preview.held = true;
    preview.filter.stalled = true;
    preview.renderer->SetValues(Stamp(2));
    preview.Request();
    const int jobs = preview.filter.jobs;
    preview.filter.TickUntil([&] { return preview.filter.jobs > jobs; });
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
        preview.filter.TickUntil(
            [&] { return preview.renderer->GetVisibleProgress() >= c.tilesDone * 100 / 6; });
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

        preview.held = true;
        preview.filter.stalled = true;
        preview.renderer->SetValues(Stamp(2, {{param::kMaskMatte, from}}));
        preview.Request();
        const int jobs = preview.filter.jobs;
        preview.filter.TickUntil([&] { return preview.filter.jobs > jobs; });
        preview.renderer->SetValues(Stamp(3, {{param::kMaskMatte, to}}));
        preview.Request();

        preview.filter.stalled = false;
        preview.Finish();
        EXPECT_EQ(preview.Shown(), std::set{3}) << "the matte from " << from << " to " << to;
    }
}

// Whatever comes in whatever order: each picture is whole, of values that were handed over, never older
// than the one before; and the last is of the latest values.
TEST(PreviewRenderer, ShowsWholePicturesOfValuesInTurnAndEndsWithTheLatest) {
    std::mt19937 random(15);
    for (int round = 0; round < 12; ++round) {
        Preview preview(kThreeByTwoTiles);
        preview.filter.SetMaxThreads(round % 2 == 0 ? 1 : 8);
        preview.viewport.SetZoom(round % 3 == 0 ? 25.0F : 100.0F);
        int stamp = 0;
        int shown = 0;
        for (int step = 0; step < 200; ++step) {
            switch (random() % 5) {
            case 0: preview.renderer->SetValues(Stamp(++stamp)); break;
            case 1:
                preview.viewport.SetScrollOffset({-static_cast<int>(random() % 1400), 0});
                preview.renderer->RequestVisibleTiles();
                break;
            case 2: preview.filter.OnTimer(); break;
            case 3: preview.held = random() % 2 == 0; break;
            default:
                if (preview.Paint() != PreviewContent::Finished) break;
                const std::set<int> reds = preview.Shown();
                ASSERT_EQ(reds.size(), 1U) << "round " << round << ", step " << step;
                EXPECT_GE(*reds.begin(), shown);
                EXPECT_LE(*reds.begin(), stamp);
                shown = *reds.begin();
            }
        }
        preview.renderer->SetValues(Stamp(++stamp));
        preview.Finish();
        EXPECT_EQ(preview.Shown(), std::set{stamp}) << "round " << round;
    }
}

TEST(PreviewRenderer, UnderAMatteAMaskChangeShowsAtOnce) {
    Preview preview(kThreeByTwoTiles);
    const auto change = [&](int stamp, int hue, int matte) {
        preview.renderer->SetValues(Stamp(stamp, {{param::kMaskHue, hue}, {param::kMaskMatte, matte}}));
        const PreviewContent content = preview.Request();
        if (content == PreviewContent::Quick) {
            EXPECT_EQ(preview.Reds(preview.levels.GetQuickImage()), std::set{stamp});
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
    preview.filter.TickUntil([&] { return preview.filter.jobs > 0; });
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
