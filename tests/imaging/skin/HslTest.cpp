/*
 * Checks the conversion between 16-bit RGB and HSL, first against colours worked out by hand and
 * then there and back for all 8-bit colours.
 */
#include "imaging/skin/Hsl.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(Hsl, PlacesKnownColours) {
    const struct {
        const char* what;
        Rgb rgb;
        Hsl hsl;
    } cases[] = {
        {"black", {0, 0, 0}, {0, 0, 0}},
        {"white", {65535, 65535, 65535}, {0, 0, 65535}},
        {"red, its saturation capped", {65535, 0, 0}, {0, 65535, 32767}},
        {"green", {0, 40000, 0}, {21845, 65535, 20000}},
        {"blue", {0, 0, 40000}, {43690, 65535, 20000}},
        {"a dull orange", {30000, 20000, 10000}, {5461, 32768, 20000}},
        {"a light pink, just short of the full turn", {60535, 50535, 51535}, {64443, 32768, 55535}},
        {"too dark to have a saturation", {1, 0, 0}, {0, 0, 0}},
    };
    // For the dull orange, lightness is (30000 + 10000) / 2 = 20000, saturation 20000 / 40000, or
    // one half, and hue a twelfth of the circle.
    for (const auto& c : cases) EXPECT_EQ(ToHsl(c.rgb), c.hsl) << c.what;
}

// Neutral tone settings rely on this to leave an 8-bit picture alone.
TEST(Hsl, RoundTripKeepsEveryEightBitColour) {
    int worst = 0;
    for (int packed = 0; packed < 1 << 24; ++packed) {
        const Rgb before = Rgb::FromBytes(packed >> 16, packed >> 8 & 255, packed & 255);
        const Rgb after = ToRgb(ToHsl(before));
        worst = std::max({worst, std::abs(after.red - before.red), std::abs(after.green - before.green),
                          std::abs(after.blue - before.blue)});
    }
    // Neighbouring byte values lie 257 apart on the 16-bit scale, so an error below 128 still
    // rounds back to the same byte.
    EXPECT_LT(worst, 128);
}

}  // namespace
}  // namespace vx
