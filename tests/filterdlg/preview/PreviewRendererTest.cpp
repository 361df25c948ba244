#include "filterdlg/preview/PreviewRenderer.h"

#include <gtest/gtest.h>

#include <new>
#include <set>

#include "filterdlg/preview/StampingFilter.h"

namespace vx::test {
namespace {

constexpr Size kThreeByTwoTiles{1800, 1200};

Picture Flat(Size size) {
    return Picture::Generate(size, [](int, int) { return kSkin; });
}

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
    PreviewContent Request() {
        renderer->RequestVisibleTiles();
        return renderer->PrepareContent();
    }
    void Finish() {
        renderer->RequestVisibleTiles();
        filter.TickUntil([&] { return !renderer->GetVisibleProgress(); });
    }
    std::vector<CImageTile*> Visible() { return renderer->GetVisibleTiles(renderer->GetLevel().after); }
    std::set<int> Stamps(CImage& image) {
        std::set<int> stamps;
        for (CImageTile* tile : renderer->GetVisibleTiles(image))
            stamps.insert(tile->HasColor() ? tile->GetColorPlanes<std::uint8_t>()[0].At(0, 0) : -1);
        return stamps;
    }
    std::set<int> Stamps() { return Stamps(renderer->GetLevel().after); }
    void Draw() {
        for (CImageTile* tile : Visible()) tile->SetBitmap(std::make_unique<CTileBitmap>());
    }

    CMemoryImageProvider source;
    CStampingFilter filter;
    CPreviewLevels levels;
    CViewport viewport{source.GetSize(), levels.GetZoomLimit()};
    std::optional<CPreviewRenderer> renderer{std::in_place, levels, viewport, filter, [] {}};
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

    preview.Draw();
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
                EXPECT_EQ(preview.Stamps(), std::set{stamp}) << first << " then " << second;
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
    EXPECT_EQ(preview.Stamps(), std::set{2});
}

TEST(PreviewRenderer, UnderAMatteAMaskChangeShowsAtOnce) {
    Preview preview(kThreeByTwoTiles);
    const auto change = [&](int stamp, int hue, int matte) {
        preview.renderer->SetValues(Stamp(stamp, {{param::kMaskHue, hue}, {param::kMaskMatte, matte}}));
        const PreviewContent content = preview.Request();
        if (content == PreviewContent::Quick) {
            EXPECT_EQ(preview.Stamps(preview.levels.GetQuickImage()), std::set{stamp});
        }
        preview.Finish();
        EXPECT_EQ(preview.Request(), PreviewContent::Finished);
        preview.Draw();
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
            EXPECT_EQ(preview.Request(), PreviewContent::Unfiltered) << "the quick image has no pixels";
            preview.Finish();
            EXPECT_EQ(preview.Stamps(), std::set{zoom / 10});
            EXPECT_EQ(SampleColor(preview.renderer->GetLevel().before, {size.width - 1, size.height - 1}),
                      0x788FC9U);
        }
    }
}

TEST(PreviewRenderer, GivesUpOnFailingJobsUntilItIsAskedAgain) {
    Preview preview({64, 64});
    preview.renderer->SetValues(Stamp(1));
    preview.Finish();
    preview.Draw();

    preview.filter.failing = true;
    preview.renderer->SetValues(Stamp(2));
    preview.Finish();
    EXPECT_TRUE(preview.renderer->HasFailed());
    EXPECT_EQ(preview.Request(), PreviewContent::Unfiltered) << "not the result of the old values";
    EXPECT_FALSE(preview.renderer->GetVisibleProgress()) << "a paint does not try again";

    preview.filter.failing = false;
    preview.renderer->Retry();
    preview.Finish();
    EXPECT_EQ(preview.Stamps(), std::set{2});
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
    preview.Draw();
    const CImageTile& first = *preview.Visible().front();
    preview.viewport.SetScrollOffset({-400, 0});
    preview.Finish();
    EXPECT_FALSE(first.HasBitmap() || first.HasColor());
    preview.viewport.SetScrollOffset({});
    preview.Finish();
    EXPECT_EQ(preview.Stamps(), std::set{1});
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
