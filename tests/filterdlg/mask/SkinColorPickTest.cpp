/*
 * Checks how a picked colour is read and how it changes the mask colour. ReadColor turns a colour
 * into a hue byte, a skin verdict and the units of the sliders; ApplyPickedColor uses such
 * readings to replace the mask colour or to widen it. The tables sit on the borders where the
 * outcome changes, and the expected numbers come from integer steps that drop fractions.
 */
#include "filterdlg/mask/SkinColorPick.h"

#include <gtest/gtest.h>

#include "support/Retouch.h"

namespace vx::test {
namespace {

// Hue 12, saturation 108 and lightness 160 in bytes.
constexpr Color kSkinTone = RgbColor(201, 143, 120);

// Skin covers the hue bytes from 213 up through 255 and from 0 to 42, so the range goes round the
// end of the circle. Grey has no hue, reads as 0 and counts as skin.
TEST(SkinColorPick, SkinEndsJustShortOfYellowAndOfMagenta) {
    const struct {
        const char* what;
        Color color;
        int hueByte;
        bool isSkin;
    } cases[] = {
        {"grey", GrayColor(90), 0, true},
        {"yellow", RgbColor(255, 255, 0), 42, true},
        {"past yellow", RgbColor(250, 255, 0), 43, false},
        {"green", RgbColor(0, 255, 0), 85, false},
        {"short of magenta", RgbColor(250, 0, 255), 212, false},
        {"magenta", RgbColor(255, 0, 255), 213, true},
    };
    for (const auto& c : cases) {
        const ColorReading reading = ReadColor(c.color, Parameters());
        EXPECT_EQ(reading.hueByte, c.hueByte) << c.what;
        EXPECT_EQ(reading.isSkin, c.isSkin) << c.what;
    }
}

TEST(SkinColorPick, TheReadoutSpeaksInTheSlidersUnits) {
    const ColorReading reading = ReadColor(kSkinTone, Parameters());
    // Hue is shifted by 18 before scaling: 12 + 18 = 30, which is 100 on the slider.
    EXPECT_EQ(reading.hue, 100);
    EXPECT_EQ(reading.saturation, 48);
    EXPECT_EQ(reading.luminance, 71);
    // Taken from the rounded hue byte. The exact hue of the colour is about 17.04 degrees and
    // would miss this tolerance.
    EXPECT_NEAR(reading.hueDegrees, 16.9, 0.05);

    EXPECT_EQ(ReadColor(RgbColor(255, 0, 255), Parameters()).hue, 0) << "before the slider's start";
    EXPECT_EQ(ReadColor(RgbColor(255, 0, 30), Parameters()).hue, 40) << "250 + 18 goes round to 12";
    EXPECT_EQ(ReadColor(GrayColor(255), Parameters()).luminance, 100) << "capped";
}

TEST(SkinColorPick, PicksAndExpands) {
    // Live values of 100, 50, 70 are 30, 112, 156 in bytes.
    const struct {
        const char* what;
        Color color;
        PickMode mode;
        int latitude;
        MaskColor expected;
    } cases[] = {
        {"a pick resets the latitude", kSkinTone, PickMode::Pick, 90, {100, 48, 71, 40}},
        {"no skin colour", RgbColor(0, 0, 255), PickMode::Pick, 90, {100, 50, 70, 90}},
        {"an expansion never narrows", kSkinTone, PickMode::Expand, 25, {100, 49, 70, 25}},
        // Grey 40 is 18, 0, 40: a spread of 120, and (2 x (60 x 50 + 240 x 64) / 100 + 960) / 6 = 221.
        {"a far colour widens", GrayColor(40), PickMode::Expand, 50, {80, 25, 43, 98}},
        // Yellow is 60, 254, 127: a spread of 300.
        {"up to the slider's end", RgbColor(255, 255, 0), PickMode::Expand, 50, {150, 81, 62, 100}},
    };
    const CValueList live = Parameters();
    for (const auto& c : cases) {
        // The last argument is the latitude that a pick resets to. An expansion moves to the
        // midpoint in bytes instead: for grey 40 the hue is (30 + 18) / 2 = 24, or 80 on the
        // slider, and the saturation (112 + 0) / 2 = 56, or 25. A colour that is no skin returns
        // the current values unchanged, latitude included.
        const MaskColor picked = ApplyPickedColor(c.color, c.mode, {100, 50, 70, c.latitude}, live, 40);
        EXPECT_EQ(picked, c.expected) << c.what << ": " << picked.hue << ' ' << picked.saturation << ' '
                                      << picked.luminance << ' ' << picked.latitude;
    }
}

}  // namespace
}  // namespace vx::test
