/*
 * Checks the arithmetic of zooming, splitting and scrolling against numbers worked out by hand.
 * MakeViewport fixes the view at 400 by 300 pixels, and the expected offsets rely on a new
 * viewport starting at 100 %. The tests set an offset, a zoom or a split and read back the
 * resulting offset, halves or picture point; the last one carries the same numbers over to the
 * navigator's thumbnail.
 */
#include "filterdlg/preview/Viewport.h"

#include <gtest/gtest.h>

#include "filterdlg/preview/NavigatorGeometry.h"

namespace vx::test {
namespace {

// The image area is (1, 1) to (401, 301).
CViewport MakeViewport(Size picture, SplitMode split = SplitMode::None, float zoomLimit = kMaxZoom) {
    CViewport viewport(picture, zoomLimit);
    viewport.SetClientSize({403, 303});
    viewport.SetSplitMode(split);
    return viewport;
}

TEST(Zoom, StepsFromAnywhereAndStaysAtTheEnds) {
    const struct {
        float zoom, below, above;
    } cases[] = {{10, 10, 25}, {33, 25, 50}, {100, 50, 200}, {799, 400, 800}, {800, 400, 800}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetZoomStepBelow(c.zoom), c.below) << c.zoom;
        EXPECT_EQ(GetZoomStepAbove(c.zoom), c.above) << c.zoom;
    }
}

TEST(Zoom, TheSliderIsLinearOnEitherSideAndEveryPositionComesBack) {
    const std::pair<int, float> marks[] = {{-100, 10}, {-50, 55}, {0, 100}, {50, 450}, {100, 800}};
    for (const auto& [value, zoom] : marks) EXPECT_EQ(SliderValueToZoom(value), zoom);
    // A step is 0.9 % on the left and 7 % on the right. Position -99 gives 10.9 %, which a float
    // holds only roughly; a way back that ended just short of -99 would be truncated to -98, so
    // every position is tried.
    for (int value = -100; value <= 100; ++value)
        EXPECT_EQ(ZoomToSliderValue(SliderValueToZoom(value)), value);
    // (50 - 100) / 0.9 is -55.6, cut towards zero.
    EXPECT_EQ(ZoomToSliderValue(50), -55) << "truncated";
}

TEST(Viewport, SplitsAroundADivider) {
    const struct {
        SplitMode split;
        Rect first, second;
    } cases[] = {{SplitMode::None, {1, 1, 401, 301}, {1, 1, 401, 301}},
                 {SplitMode::SideBySide, {1, 1, 199, 301}, {203, 1, 401, 301}},
                 {SplitMode::TopAndBottom, {1, 1, 401, 149}, {1, 153, 401, 301}}};
    for (const auto& c : cases) {
        const CViewport viewport = MakeViewport({1000, 1000}, c.split);
        EXPECT_EQ(viewport.GetFirstHalfRect(), c.first);
        EXPECT_EQ(viewport.GetSecondHalfRect(), c.second);
    }
}

TEST(Viewport, SplittingKeepsTheMiddleOfThePictureInView) {
    CViewport viewport = MakeViewport({1000, 1000});
    viewport.CenterOn({500, 400});
    const Point middle = viewport.ViewToImage(viewport.GetFirstHalfRect().Center());
    // One viewport passes through the modes in turn, so any drift would add up. The point lies far
    // enough from the edges that no mode has to clamp the offset, which would move the middle.
    for (const SplitMode split : {SplitMode::SideBySide, SplitMode::TopAndBottom, SplitMode::None}) {
        viewport.SetSplitMode(split);
        EXPECT_EQ(viewport.ViewToImage(viewport.GetFirstHalfRect().Center()), middle);
    }
}

TEST(Viewport, CentresWhatFitsAndStopsTheRestAtItsEdges) {
    CViewport viewport = MakeViewport({1000, 101});
    viewport.SetScrollOffset({50, -50});
    EXPECT_EQ(viewport.GetScrollOffset(), (Point{0, 100}));
    // The limit is 401 - 1000 = -599. The height of 101 fits, so (301 - 101) / 2 = 100 centres it
    // whatever offset is asked for.
    viewport.SetScrollOffset({-5000, 0});
    EXPECT_EQ(viewport.GetScrollOffset(), (Point{-599, 100}));
    viewport.SetClientSize({903, 303});
    EXPECT_EQ(viewport.GetScrollOffset(), (Point{-99, 100})) << "a larger view uncovers no background";
    viewport.SetSplitMode(SplitMode::SideBySide);
    viewport.CenterOn({500, 0});
    // The first half now runs from 1 to 449, and its centre is 224 pixels from its left edge.
    EXPECT_EQ(viewport.GetScrollOffset(), (Point{224 - 500, 100}));
}

TEST(Viewport, ZoomsAboutAPointOfEitherHalf) {
    // Both points lie 50 pixels into their half, which starts at 1 or at 203, so they must give
    // the same results.
    for (const Point point : {Point{51, 101}, Point{253, 101}}) {
        CViewport viewport = MakeViewport({2000, 2000}, SplitMode::SideBySide);
        viewport.SetScrollOffset({-100, -200});
        EXPECT_EQ(viewport.ViewToImage(point), (Point{151, 301}));
        viewport.SetZoom(400, point);
        // The point is 50 + 100 = 150 pixels into the picture, which is 600 at 400 %; 50 - 600
        // puts it back under the same spot.
        EXPECT_EQ(viewport.GetScrollOffset(), (Point{50 - 600, 100 - 1200}));
        EXPECT_EQ(viewport.ViewToImage(point), (Point{150, 300}));
    }
}

TEST(Viewport, FitsWithinTheLimitsOfTheZoom) {
    const struct {
        Size picture;
        float limit, expected;
    } cases[] = {{{790, 100}, 800, 50},
                 {{100, 1180}, 800, 25},
                 {{1, 1}, 800, 800},
                 {{30000, 1}, 800, 10},
                 {{100, 100}, 50, 50}};
    for (const auto& c : cases) {
        CViewport viewport = MakeViewport(c.picture, SplitMode::None, c.limit);
        EXPECT_EQ(viewport.GetBestFitZoom(), c.expected) << c.picture.width;
        viewport.SetZoom(5000);
        EXPECT_EQ(viewport.GetZoom(), c.limit);
    }
}

TEST(Viewport, AViewOfNoSizeShowsNothing) {
    CViewport viewport({100, 100}, kMaxZoom);
    viewport.SetSplitMode(SplitMode::SideBySide);
    EXPECT_EQ(viewport.GetBestFitZoom(), kMinZoom);
    // With no room for the divider, a half must come out empty and not with a negative size.
    EXPECT_EQ(viewport.GetFirstHalfRect().GetSize(), Size{});
    EXPECT_FALSE(viewport.Shows({0, 0, 100, 100}, 1));
    EXPECT_GT(FitThumbnail({}, viewport.GetPictureSize()).scale, 0);
}

TEST(NavigatorGeometry, FramesWhatTheViewShows) {
    CViewport viewport = MakeViewport({1600, 800});
    viewport.SetScrollOffset({-800, -80});
    const CNavigatorGeometry geometry({220, 220}, viewport);
    // The scale is 200 / 1600, an eighth, so the view's 400 by 300 pixels become 50 by 37.5, and
    // the bottom edge at 107.5 rounds to 108.
    EXPECT_EQ(geometry.GetThumbnailRect(), (Rect{10, 60, 210, 160}));
    EXPECT_EQ(geometry.GetViewRect(), (Rect{110, 70, 160, 108}));
    EXPECT_EQ(geometry.GetScrollOffsetFor({110, 70}), (Point{-800, -80}));

    // The geometry was built before this zoom and must follow the viewport. The picture is now 160
    // by 80, smaller than the view.
    viewport.SetZoom(10);
    EXPECT_EQ(geometry.GetViewRect(), geometry.GetThumbnailRect()) << "never beyond the thumbnail";
}

}  // namespace
}  // namespace vx::test
