/*
 * Checks where a popup goes: below its drop-down with the right edges in line, above it when the
 * room below is too small, and moved or cut so that it stays in the work area.
 */
#include "toolkit/controls/PopupPlacement.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(PopupPlacement, KeepsThePopupAtItsDropDownAndOnTheMonitor) {
    constexpr Rect kWorkArea = {0, 0, 1000, 800};
    constexpr Point kCurrentCorner = {200, 50};
    const struct {
        const char* what;
        Point dropDown;  // of 100 x 20
        Size list;
        PopupMove move;
        Rect expected;
    } cases[] = {
        {"below", {300, 100}, {168, 98}, PopupMove::Anchor, {230, 120, 400, 220}},
        {"below while it fits", {300, 680}, {168, 98}, PopupMove::Anchor, {230, 700, 400, 800}},
        {"above", {300, 681}, {168, 98}, PopupMove::Anchor, {230, 581, 400, 681}},
        {"cut to the larger room", {300, 100}, {168, 5000}, PopupMove::Anchor, {230, 120, 400, 800}},
        {"at the left edge", {10, 100}, {168, 98}, PopupMove::Anchor, {0, 120, 170, 220}},
        {"at the right edge", {900, 100}, {398, 98}, PopupMove::Anchor, {600, 120, 1000, 220}},
        {"wider than the monitor", {300, 100}, {5000, 98}, PopupMove::Anchor, {0, 120, 1000, 220}},
        {"no jump to the right", {300, 100}, {168, 98}, PopupMove::KeepLeftEdge, {200, 120, 370, 220}},
        {"making room", {300, 100}, {898, 98}, PopupMove::KeepLeftEdge, {100, 120, 1000, 220}},
        {"resized in place", {300, 100}, {168, 98}, PopupMove::Stay, {200, 50, 370, 150}},
    };
    for (const auto& c : cases) {
        // The last argument adds 2 to the list's width and height, so 168 x 98 becomes 170 x 100.
        // With the drop-down at 680 the popup ends at 700 + 100 = 800 and just fits; at 681 it
        // would end at 801, so it goes above, from 581 to 681.
        const PopupPlacement placement = {Rect::At(c.dropDown, {100, 20}), kWorkArea, {2, 2}};
        EXPECT_EQ(placement.Place(c.list, c.move, kCurrentCorner), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace vx
