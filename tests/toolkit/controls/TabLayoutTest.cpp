/*
 * Checks two calculations for a tab bar without a window: the place and width of tabs with or
 * without a closing cross, and the scroll offset that brings one tab into view.
 */
#include "toolkit/controls/TabLayout.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(TabLayout, CrossesAppearWhereThereIsSomethingToCloseAndRoom) {
    // Three closable tabs fit into 6 + 3 * (51 + 17) = 210 pixels.
    const struct {
        const char* what;
        bool closable;
        int barWidth;
        std::vector<int> tabWidths;
    } cases[] = {
        {"plain", false, 210, {53, 53, 53}},
        {"the only tab", true, 210, {51}},
        {"all fit", true, 210, {66, 66, 66}},
        {"only the selected one", true, 209, {51, 66, 51}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> captions(c.tabWidths.size(), 40);
        const std::vector<TabPlace> places = PlaceTabs({{c.barWidth, 26}, 6, c.closable, 1}, captions);
        ASSERT_EQ(places.size(), captions.size());
        int left = 6;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].tab, (Rect{left, 5, left + c.tabWidths[i], 26}));
            // A cross adds 15 pixels to the 51 of a closable tab, so 66 marks the tabs that have
            // one.
            EXPECT_EQ(places[i].cross.IsEmpty(), c.tabWidths[i] != 66);
            left += c.tabWidths[i] + 3;
        }
    }
}

TEST(TabLayout, ScrollsInWholeStepsJustFarEnough) {
    const struct {
        int left, right, barWidth, offset, expected;
    } cases[] = {
        {260, 320, 200, 0, 150}, {140, 200, 200, 0, 0},   {60, 120, 200, 150, 50},
        {6, 60, 200, 30, 0},     {110, 400, 200, 0, 100}, {110, 170, -63, 0, 100},
    };
    // Steps are 50 wide. A tab ending at 320 in a bar of 200 needs 120, which becomes 150. If the
    // tab is wider than the bar, its left edge decides: 110 gives 100.
    for (const auto& c : cases)
        EXPECT_EQ(ScrollOffsetForTab({c.left, 5, c.right, 26}, c.barWidth, c.offset), c.expected) << c.right;
}

}  // namespace
}  // namespace vx
