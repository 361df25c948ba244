/*
 * Checks the numbers derived from the parameters before any pixel is filtered. BuildEntries turns
 * the values, the picture size and the zoom into one entry per active mask, and BuildLevelRecord
 * turns an entry into thresholds and classes per level. Most cases change a few defaults and look
 * at the first entry through EntryFor.
 */
#include "imaging/skin/SkinFilterEntry.h"

#include <gtest/gtest.h>

#include "imaging/skin/DetailBands.h"
#include "support/Retouch.h"

namespace vx::test {
namespace {

using PerLevel = SkinFilterEntry::PerLevel;

constexpr Size kMediumPortrait = {3000, 2000};

SkinFilterEntry EntryFor(const Changes& changes, Size size = kMediumPortrait, float scale = 1) {
    // With no entry at all, at() throws instead of reading past the end.
    return BuildEntries(DefaultsWith(changes), Parameters(), {.size = size, .scale = scale}).at(0);
}

TEST(SkinFilterEntry, DerivesTheDefaults) {
    const SkinFilterEntry entry = EntryFor({});
    EXPECT_EQ(entry.threshold, 0);
    EXPECT_EQ(entry.chromaStrength, 64);
    // Offsets from 100 percent: the -16 is the 84 % that BuildLevelRecord applies to band 0, and
    // the 8 at index 3 its 108 %.
    EXPECT_EQ(entry.levelPercent, (PerLevel{-16, 2, 6, 8, 8, 8, -4, 0}));
    EXPECT_TRUE(entry.tone.IsNeutral());
}

TEST(SkinFilterEntry, SpreadsTheStrengthsOverTheLevels) {
    const auto details = [](int value) {
        return Changes{{param::kFine, value}, {param::kMedium, value}, {param::kLarge, value}};
    };
    // The first two sizes lie on either side of the border between small and medium, and a chosen
    // portrait size overrules even a 10 x 10 picture. Strength acts evenly: at level 1 the medium
    // default of 72 lies midway between the weakest 32 and the strongest 112. Zooming out moves
    // the gains towards the front, where 36 and 44 are half of the medium 72 and 88; below an
    // eighth nothing changes any more.
    const struct {
        const char* what;
        Changes changes;
        Size size;
        float scale;
        PerLevel gains;
    } cases[] = {
        {"small", {}, {1499, 1000}, 1, {36, 88, 96, 48, 0, 0, 0, 0}},
        {"medium", {}, {1000, 1500}, 1, {0, 72, 88, 96, 96, 96, 48, 24}},
        {"large", {}, {4200, 3000}, 1, {0, 36, 72, 88, 96, 96, 96, 48}},
        {"large by choice", {{param::kPortraitSize, 3}}, {10, 10}, 1, {0, 36, 72, 88, 96, 96, 96, 48}},
        {"weakest", details(-20), kMediumPortrait, 1, {0, 32, 48, 64, 64, 64, 32, 16}},
        {"strongest", details(20), kMediumPortrait, 1, {0, 112, 128, 128, 128, 128, 64, 32}},
        {"half size", {}, kMediumPortrait, 0.5f, {36, 88, 96, 96, 96, 96, 0, 0}},
        {"an eighth", {}, kMediumPortrait, 0.125f, {44, 96, 96, 96, 96, 96, 0, 0}},
        {"under one percent", {}, kMediumPortrait, 0.004f, {44, 96, 96, 96, 96, 96, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(EntryFor(c.changes, c.size, c.scale).levelGain, c.gains) << c.what;
}

TEST(SkinFilterEntry, ScalesTheEnhancementsOrDropsThem) {
    Changes changes = {{param::kSharpness, 40}, {param::kSoftness, 40},  {param::kWarmth, 20},
                       {param::kTint, -20},     {param::kContrast, -20}, {param::kBrightness, 20}};
    EXPECT_EQ(EntryFor(changes).sharpen, 15);
    EXPECT_EQ(EntryFor(changes).tone, (ToneSettings{40, -40, -120, 80}));
    // Softness shrinks with the zoom: 40 at a quarter of the size is 10.
    EXPECT_EQ(EntryFor(changes, kMediumPortrait, 0.25f).softness, 10);

    // The sliders stay in the list, so the zeros below come from this switch alone.
    changes.push_back({param::kEnhancements, 0});
    EXPECT_EQ(EntryFor(changes).sharpen, 0);
    EXPECT_EQ(EntryFor(changes).softness, 0);
}

TEST(SkinFilterEntry, HasOneEntryForEachActiveMask) {
    CValueDataList values = DefaultsWith({});
    // The 3 is added twice but yields one entry. Entries don't follow the order of adding: 10752
    // belongs to mask 3, as the matte case shows, yet stands second.
    for (const int index : {3, 1, 3, 4}) values.FindValue(param::kMaskSet)->AddToList(index);
    CValueData& hue = *values.FindValue(param::kMaskHue);
    hue.SetKeyValue(1, 0);
    hue.SetKeyValue(3, 200);
    // Makes mask 3 the edited one, which decides the single entry left under a matte.
    hue.SetCurrentKey(3);

    const auto hues = [&] {
        std::vector<int> found;
        for (const SkinFilterEntry& entry : BuildEntries(values, Parameters(), {.size = kMediumPortrait}))
            found.push_back(entry.maskRange.hue);
        return found;
    };
    EXPECT_EQ(hues(), (std::vector{60927, 10752, 3072}));
    values.SetValue(param::kMaskMatte, MaskMatte::White);
    EXPECT_EQ(hues(), std::vector{10752}) << "a matte shows the mask being edited";
}

TEST(LevelRecord, ScalesTheBandsByEntryDepthAndZoom) {
    const LevelRecord record = BuildLevelRecord(EntryFor({}), kDepth<std::uint8_t>, 1);
    EXPECT_EQ(record.levelCount, 7);
    // Percentages are cut, not rounded: 107.52 becomes 107, as 146.88 becomes 146 further down.
    EXPECT_EQ(record.levels[0].lumaThreshold[0], 107 << 6);  // 84 % of 128
    EXPECT_EQ(record.levels[3].chromaThreshold[5], 282);     // 108 % of 6 is 6; 384 x 9/11 x 9/10
    EXPECT_EQ(record.levels[1].levelClass, LevelClass::Eight);
    EXPECT_EQ(record.levels[2].levelClass, LevelClass::Voted);
    EXPECT_EQ(record.levels[6].levelClass, LevelClass::Coarse);
    EXPECT_EQ(BuildLevelRecord(EntryFor({}), kDepth<std::uint16_t>, 1).levels[0].lumaThreshold[0], 107 << 7);

    // The zoom goes in twice, once for the entry and once for the record, and both must agree.
    const LevelRecord half =
        BuildLevelRecord(EntryFor({}, kMediumPortrait, 0.5f), kDepth<std::uint8_t>, 0.5f);
    EXPECT_EQ(half.levelCount, 6);
    EXPECT_EQ(half.levels[0].lumaThreshold[0], 65 << 6);    // 102 % of 64, the next band's
    EXPECT_EQ(half.levels[0].lumaThreshold[10], 146 << 6);  // 102 % of 144, its own
}

}  // namespace
}  // namespace vx::test
