/*
 * Checks the arithmetic of skin toning piece by piece: the spline, membership in a colour mask,
 * the feathering width and the shift of hue, saturation and lightness. Each test feeds in numbers
 * whose result can be worked out by hand. Hue is a circle on a 16-bit scale, so several cases look
 * at what happens on either side of red.
 */
#include <gtest/gtest.h>

#include "imaging/skin/ColorToneFilter.h"
#include "imaging/skin/ColorToneMask.h"
#include "imaging/skin/SkinMask.h"
#include "imaging/skin/Spline.h"

namespace vx {
namespace {

TEST(Spline, ReproducesACubicFromItsKnotsAndEndSlopes) {
    const auto cubic = [](double x) { return x * x * x - 4 * x + 1; };
    // The last two arguments are the slopes at the ends, from 3x² - 4: 8 at x = -2 and 23 at x =
    // 3. With these, a cubic spline has to match the polynomial everywhere, not just at its knots.
    const CGenericSpline spline({{-2, cubic(-2)}, {-1.5, cubic(-1.5)}, {1, cubic(1)}, {3, cubic(3)}}, 8, 23);
    for (int quarter = -8; quarter <= 12; ++quarter) {
        const double x = quarter / 4.0;
        EXPECT_NEAR(spline.At(x), cubic(x), 1e-12) << x;
    }
}

TEST(ColorToneMask, FallsFromItsCentreAndWrapsRoundRed) {
    constexpr MaskRange kRange = {
        .hue = 256, .saturation = 25600, .luminance = 38400, .latitude = 12800, .fuzziness = 128};
    const CColorToneMask mask(kRange, 128);
    EXPECT_EQ(mask.Membership({256, 25600, 38400}), 255);
    EXPECT_NEAR(mask.Membership({256, 25600, 38400 + 6400}), 128, 1) << "halfway to the foot";
    EXPECT_NEAR(mask.Membership({256, 25600 - 12800, 38400}), 128, 1) << "saturation reaches twice as far";
    // A fifth of the latitude is 2560, so an offset of 2816 lies past the foot.
    EXPECT_EQ(mask.Membership({256 + 2816, 25600, 38400}), 0) << "hue reaches a fifth as far";
    // Across red the distance from 256 is only 256 + 768 = 1024, less than half of 2560. Without
    // the wrap it would be almost the full circle.
    EXPECT_GT(mask.Membership({65536 - 768, 25600, 38400}), 128);

    // Blue lies outside the mask. The second argument sets how far that counts: 128 gives 0, 64
    // gives half and 0 lets everything through.
    EXPECT_EQ(CColorToneMask(kRange, 64).Membership({kHueBlue, 0, 0}), 128);
    EXPECT_EQ(CColorToneMask(kRange, 0).Membership({kHueBlue, 0, 0}), 255);
    EXPECT_EQ(CColorToneMask({.latitude = 0}, 128).Membership({0, 0, 0}), 0);
}

TEST(Feathering, GrowsInProportionAndThenSlowly) {
    EXPECT_EQ(FeatheringSigma(8, 1), 2);
    EXPECT_EQ(FeatheringSigma(8, 0.5f), 1);
    // In proportion this would be 100 / 4 = 25.
    EXPECT_NEAR(FeatheringSigma(100, 1), 11.05, 0.005);
}

TEST(ColorToneFilter, MovesEachComponentByItsKnot) {
    // 50 / 360 of 65535 is 9102; kCyan is 200 degrees on the same scale.
    constexpr int kOrange = 9102;  // the knot at 30 + 20 degrees
    constexpr int kCyan = 36408;
    const struct {
        const char* what;
        ToneSettings settings;
        Hsl before, after;
    } cases[] = {
        {"neutral", {}, {kOrange, 30000, 20000}, {kOrange, 30000, 20000}},
        {"tint, 64 a step", {.tint = 10}, {kOrange, 30000, 20000}, {kOrange + 640, 30000, 20000}},
        {"warmth counts double", {.warmth = 30}, {kOrange, 10000, 20000}, {kOrange, 20000, 20000}},
        {"coolness does not", {.warmth = -30}, {kOrange, 10000, 20000}, {kOrange, 5000, 20000}},
        {"cyan is spared", {.warmth = 40, .tint = 40}, {kCyan, 1000, 20000}, {kCyan, 1000, 20000}},
        {"brightness", {.brightness = 72}, {0, 0, 32767}, {0, 0, 32767 + 16383}},
        {"contrast, dark", {.contrast = 128}, {0, 0, 16383}, {0, 0, 16383 - 6553}},
        {"contrast, light", {.contrast = 128}, {0, 0, 49151}, {0, 0, 49151 + 6553}},
        {"white stays", {.contrast = -120, .brightness = -80}, {0, 0, 65535}, {0, 0, 65535}},
    };
    for (const auto& c : cases) {
        const Hsl after = CColorToneFilter(c.settings).Apply(c.before);
        EXPECT_NEAR(after.hue, c.after.hue, 1) << c.what;
        EXPECT_NEAR(after.saturation, c.after.saturation, 10) << c.what;
        EXPECT_NEAR(after.lightness, c.after.lightness, 1) << c.what;
    }
    // The loose bound is enough to tell a hue that came round from one that stopped at 0.
    EXPECT_GT(CColorToneFilter({.tint = -40}).Apply({0, 30000, 20000}).hue, 60000) << "wraps below red";
}

}  // namespace
}  // namespace vx
