/*
 * Checks the arithmetic of scroll bars without a window: the room the bars leave for the content,
 * the rectangles of their parts, and the way from a thumb's place back to a position.
 */
#include "toolkit/controls/ScrollGeometry.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(VisibleSize, MakesRoomForTheBarsThatAreNeeded) {
    const struct {
        const char* what;
        Size view, content, expected;
    } cases[] = {
        {"an exact fit", {200, 100}, {200, 100}, {200, 100}},
        {"too tall", {200, 100}, {180, 150}, {183, 100}},
        {"too wide", {200, 100}, {300, 80}, {200, 83}},
        {"the vertical bar calls for the other", {200, 100}, {190, 150}, {183, 83}},
        {"the horizontal bar calls for the other", {200, 100}, {300, 90}, {183, 83}},
        {"a view of no size", {0, 0}, {10, 10}, {0, 0}},
    };
    // Each bar takes 17 pixels. Content of 190 x 150 is too tall for 200 x 100; the vertical bar
    // then leaves 183, less than 190, so the horizontal one comes too.
    for (const auto& c : cases) EXPECT_EQ(VisibleSize(c.view, c.content), c.expected) << c.what;
}

TEST(ScrollBarLayout, SharesTheTrackOutByThePosition) {
    // A track of 100; the thumb is 100 * 134 / 1134 = 11 long and has 89 to travel.
    const CScrollBarLayout bar({183, 0, 200, 134}, ScrollAxis::Vertical, {1000, 134, 500});
    // Position 500 of 1000 moves the thumb by half of 89, cut to 44, after an arrow of 17: 61 to
    // 72, the end not included.
    EXPECT_EQ(bar.GetPartRect(ScrollPart::Thumb), (Rect{183, 61, 200, 72}));

    const struct {
        int y;
        ScrollPart part;
    } hits[] = {{16, ScrollPart::FirstArrow}, {17, ScrollPart::TrackBefore}, {61, ScrollPart::Thumb},
                {72, ScrollPart::TrackAfter}, {116, ScrollPart::TrackAfter}, {117, ScrollPart::SecondArrow},
                {134, ScrollPart::None}};
    for (const auto& hit : hits) EXPECT_EQ(bar.HitTest({190, hit.y}), hit.part) << hit.y;

    EXPECT_EQ(bar.GetPositionForThumbAt({0, -50}), 0);
    EXPECT_EQ(bar.GetPositionForThumbAt({0, 17 + 44}), 494);
    EXPECT_EQ(bar.GetPositionForThumbAt({0, 500}), 1000);
}

TEST(ScrollBarLayout, CopesWithShortBarsAndExtremeRanges) {
    const CScrollBarLayout stub({0, 0, 30, 17}, ScrollAxis::Horizontal, {100, 30, 50});
    // Two arrows of 17 do not fit into 30, so they get 15 each and leave no track for a thumb.
    EXPECT_EQ(stub.GetPartRect(ScrollPart::SecondArrow), (Rect{15, 0, 30, 17}));
    EXPECT_TRUE(stub.GetPartRect(ScrollPart::Thumb).IsEmpty());
    EXPECT_EQ(stub.GetPositionForThumbAt({20, 0}), 0);

    const CScrollBarLayout nothingToScroll({0, 0, 100, 17}, ScrollAxis::Horizontal, {});
    EXPECT_EQ(nothingToScroll.GetPositionForThumbAt({50, 0}), 0);
    EXPECT_EQ(CScrollBarLayout({}, ScrollAxis::Vertical, {}).HitTest({}), ScrollPart::None);

    const CScrollBarLayout huge({0, 0, 1000, 17}, ScrollAxis::Horizontal, {50'000'000, 1000, 50'000'000});
    // The thumb's share would be less than a pixel, so it gets 8. Its travel of 958 times
    // 50'000'000 does not fit into 32 bits.
    EXPECT_EQ(huge.GetPartRect(ScrollPart::Thumb), (Rect{975, 0, 983, 17}));
    EXPECT_EQ(ScrollStep(ScrollPart::FirstArrow, 3), -1);
}

}  // namespace
}  // namespace vx
