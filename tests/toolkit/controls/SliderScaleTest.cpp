/*
 * Checks the conversion between a slider's values and its pixels, which clamps to the range and
 * copes with a range or bar without length.
 */
#include "toolkit/controls/SliderScale.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(SliderScale, MapsBothWaysAndRoundsHalvesUp) {
    const SliderScale percent{.minimum = 0, .maximum = 100, .left = 10, .right = 110};
    EXPECT_EQ(percent.ValueToX(25), 35);
    EXPECT_EQ(percent.XToValue(60), 50);
    EXPECT_EQ(percent.XToValue(5), 0);
    EXPECT_EQ(percent.XToValue(200), 100);

    const SliderScale centred{.minimum = -20, .maximum = 20, .left = 10, .right = 90};
    EXPECT_EQ(centred.ValueToX(0), 50);
    // Two pixels make one value here: 49 lies at -0.5 and rounds up to 0, 51 at 0.5 and rounds up
    // to 1.
    EXPECT_EQ(centred.XToValue(49), 0);  // -0.5
    EXPECT_EQ(centred.XToValue(51), 1);  // +0.5
    for (int value = -20; value <= 20; ++value) EXPECT_EQ(centred.XToValue(centred.ValueToX(value)), value);
}

TEST(SliderScale, AnEmptyRangeOrBarStaysAtItsStart) {
    // In turn: a single possible value, a bar of no width, and one whose right end lies before its
    // left.
    for (const SliderScale scale :
         {SliderScale{7, 7, 10, 110}, SliderScale{7, 50, 10, 10}, SliderScale{7, 50, 10, -66}}) {
        EXPECT_EQ(scale.ValueToX(7), 10);
        EXPECT_EQ(scale.XToValue(60), 7);
    }
}

}  // namespace
}  // namespace vx
