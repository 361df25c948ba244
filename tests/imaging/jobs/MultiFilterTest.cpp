/*
 * Checks a renderer that makes thumbnails with filter jobs and keeps them under integer keys.
 * AddImage queues a job, ticks of the shared scripted filter carry it out, and the image then
 * reports that it is ready or, after a failure, can no longer be found. Painting the red and green
 * planes from named values shows which values a job used, and a recording provider shows where a
 * thumbnail is drawn.
 */
#include "imaging/jobs/MultiFilter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/MemoryImageProvider.h"
#include "support/ScriptedFilter.h"

namespace vx::test {
namespace {

constexpr FourCCId kRed = FourCC("red ");
constexpr FourCCId kGreen = FourCC("grn ");

struct CRecordingProvider : CMemoryImageProvider {
    using CMemoryImageProvider::CMemoryImageProvider;

    std::vector<TilePlacement> drawn;

    // Records the placement and touches neither the target nor the tile, which is what allows Draw
    // to pass a dummy target.
    Rect DrawTile(ControlDraw&, CImageTile&, const TilePlacement& placement, bool) override {
        drawn.push_back(placement);
        return {};
    }
};

struct CCountingRenderer : CMultiFilter {
    using CMultiFilter::CMultiFilter;

    int notices = 0;

    void OnJobFinished() override { ++notices; }
};

// A renderer whose jobs paint the red and the green plane with the values of those names.
struct Thumbnails {
    Thumbnails(Size size, int thumbnailSize)
        : source(Picture::Generate(size,
                                   [](int, int) {
                                       return std::array{0, 0, 0};
                                   })),
          renderer(filter, source, live, thumbnailSize) {
        live.Add(CValue({.id = kRed, .initial = 1}));
        live.Add(CValue({.id = kGreen, .initial = 2}));
        filter.work = [](CImageTile& tile, const CValueDataList& values) {
            const auto planes = tile.GetColorPlanes<std::uint8_t>();
            planes[0].Fill(static_cast<std::uint8_t>(values.GetValue(kRed)));
            planes[1].Fill(static_cast<std::uint8_t>(values.GetValue(kGreen)));
        };
    }

    // The key must be present all the while, as FindImage gives null for one that was dropped. It
    // throws on a timeout because ASSERT_TRUE cannot be used in a function that returns a value.
    CMultiFilterImage& WaitFor(int key) {
        if (!filter.TickUntil([&] { return renderer.FindImage(key)->IsReady(); }))
            throw std::runtime_error("gave up waiting for the thumbnail");
        return *renderer.FindImage(key);
    }

    void Draw(int key, Point cell) {
        alignas(std::max_align_t) char target = 0;  // opaque here: nobody looks inside
        renderer.DrawThumbnail(reinterpret_cast<ControlDraw&>(target), WaitFor(key), cell);
    }

    CRecordingProvider source;
    CValueList live;
    CScriptedFilter filter;
    CCountingRenderer renderer;
};

TEST(MultiFilter, ReducesByAWholeFactorToAtLeastTheThumbnailSize) {
    // The longer side sets the factor: 6000 / 640 gives 9, hence 666 x 444. In the next case 1000
    // / 640 gives 1 and nothing shrinks, and 4000 / 13 gives a tile of 307 that holds the whole
    // picture.
    EXPECT_EQ(ImageLayout::Reduced({6000, 4000}, 640).GetScaledSize(), (Size{666, 444}));
    EXPECT_EQ(ImageLayout::Reduced({800, 1000}, 640).GetScaledSize(), (Size{800, 1000}));
    EXPECT_EQ(ImageLayout::Reduced({4000, 3000}, 300).tileSize, 307);
}

TEST(MultiFilter, ShowsACopyOfTheEntrysValuesOnTopOfTheLiveOnes) {
    Thumbnails thumbnails({60, 40}, 20);
    {
        CValueDataList entry;
        entry.Add({kRed, 9});
        thumbnails.renderer.AddImage(entry, 7, 0);
    }
    // Comes too late for this thumbnail: the live values were taken in AddImage, so green stays 2
    // below, while red is the 9 of an entry that is already gone.
    thumbnails.live.SetValue(kGreen, 3);
    EXPECT_FALSE(thumbnails.renderer.FindImage(7)->IsReady());
    EXPECT_EQ(thumbnails.WaitFor(7).GetPixelColor({5, 5}), 0x000209u);
    EXPECT_EQ(thumbnails.renderer.notices, 1);
}

TEST(MultiFilter, DropsTheLeastRecentlyUsedEvenWhileItsJobRuns) {
    Thumbnails thumbnails({60, 40}, 20);
    CMultiFilter& renderer = thumbnails.renderer;
    thumbnails.filter.SetMaxThreads(2);
    renderer.AddImage({}, 1, 2);
    renderer.AddImage({}, 2, 2);
    thumbnails.filter.OnTimer();

    // This lookup counts as a use. It leaves image 2 as the oldest, so that one goes when a third
    // image exceeds the limit of 2.
    ASSERT_TRUE(renderer.FindImage(1));
    renderer.AddImage({}, 3, 2);
    EXPECT_FALSE(renderer.FindImage(2));
    thumbnails.WaitFor(1);
    thumbnails.WaitFor(3);

    renderer.AddImage({}, 4, 1);
    EXPECT_FALSE(renderer.FindImage(1) || renderer.FindImage(3));
    thumbnails.filter.OnTimer();  // the renderer dies with this job running
}

TEST(MultiFilter, CentresTheThumbnailInItsCell) {
    Thumbnails thumbnails({666, 444}, 640);
    thumbnails.renderer.SetCellSize(200);
    thumbnails.renderer.AddImage({}, 1, 0);
    thumbnails.Draw(1, {10, 20});
    ASSERT_EQ(thumbnails.source.drawn.size(), 1u);
    EXPECT_EQ(thumbnails.source.drawn[0].x, 10);
    // The width fills the cell at 200 / 666 = 30.03 %. The height becomes 133, and half of the
    // remaining 67 is 33.
    EXPECT_EQ(thumbnails.source.drawn[0].y, 20 + 33);
    EXPECT_NEAR(thumbnails.source.drawn[0].zoomPercent, 30.03, 0.01);
}

TEST(MultiFilter, APictureThatScalesToNothingStaysBlank) {
    // 5000 / 480 gives a factor of 10, which leaves a width of 1 / 10 = 0. Such an image must
    // still become ready, or Draw would give up waiting.
    for (const Size size : {Size{1, 5000}, Size{0, 0}}) {
        Thumbnails thumbnails(size, 480);
        thumbnails.renderer.AddImage({}, 1, 0);
        thumbnails.Draw(1, {});
        EXPECT_TRUE(thumbnails.source.drawn.empty());
    }
}

TEST(MultiFilter, ForgetsAThumbnailWhoseJobFailed) {
    Thumbnails thumbnails({60, 40}, 20);
    thumbnails.renderer.AddImage({}, 1, 0);
    thumbnails.WaitFor(1);
    thumbnails.filter.work = [](CImageTile&, const CValueDataList&) { throw std::bad_alloc(); };
    thumbnails.renderer.AddImage({}, 2, 0);
    // WaitFor would not do here, since it dereferences the image that is expected to vanish.
    ASSERT_TRUE(thumbnails.filter.TickUntil([&] { return !thumbnails.renderer.FindImage(2); }));
    EXPECT_TRUE(thumbnails.renderer.FindImage(1));
}

}  // namespace
}  // namespace vx::test
