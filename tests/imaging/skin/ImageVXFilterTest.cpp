/*
 * Runs the whole skin filter on generated pictures and judges the pixels that come out. Most tests
 * build a Picture, turn a list of changed parameters into values with DefaultsWith, and pass both
 * to Retouch, whose options choose threads, tile size, border, scale and kernels. Some compare
 * regions or single pixels, others demand that two runs agree to the byte, and the last one
 * compares fingerprints with recorded ones. Random input comes from a generator with a fixed seed,
 * so that each run sees the same pictures.
 */
#include "imaging/skin/ImageVXFilter.h"

#include <gtest/gtest.h>

#include "support/Retouch.h"

namespace vx::test {
namespace {

const Changes kEveryStage = {{param::kThreshold, 28}, {param::kFine, 10},          {param::kMedium, 16},
                             {param::kLarge, 20},     {param::kSharpness, 8},      {param::kSoftness, 8},
                             {param::kWarmth, 4},     {param::kTint, -3},          {param::kBrightness, 4},
                             {param::kContrast, 10},  {param::kMaskFeathering, 30}};

constexpr std::array<int, 3> kBlue = {60, 110, 230};

// Skin on the left and blue on the right, each with grain, and a dark line down the skin at x = 40.
Picture SkinBesideBlue() {
    std::minstd_rand random(1);
    return Picture::Generate({192, 64}, [&](int x, int) {
        std::array<int, 3> color = x >= 128 ? kBlue : x / 4 == 10 ? std::array{40, 30, 25} : kSkin;
        const int grain = static_cast<int>(random() % 17) - 8;
        for (int& component : color) component += grain;
        return color;
    });
}

// The mean difference in green between a pixel and the one to its right.
double Roughness(const Picture& picture, int left, int right) {
    double sum = 0;
    for (int y = 0; y < picture.size.height; ++y)
        for (int x = left; x < right; ++x) sum += std::abs(picture.At(x + 1, y)[1] - picture.At(x, y)[1]);
    return sum / ((right - left) * picture.size.height);
}

// Each value is mixed into the hash of those before it, so the order counts as well. The
// arithmetic is unsigned and may wrap, which gives the same result on every platform. Transparency
// is included, the selection is not.
std::uint32_t Fingerprint(const Picture& picture) {
    std::uint32_t hash = 2166136261;
    const auto add = [&](int value) { hash = (hash ^ static_cast<std::uint32_t>(value)) * 16777619; };
    for (const auto& pixel : picture.pixels) std::ranges::for_each(pixel, add);
    std::ranges::for_each(picture.transparency, add);
    return hash;
}

TEST(SkinFilter, SmoothsSkinAndSparesEdgesAndOtherColours) {
    const Picture before = SkinBesideBlue();
    const Picture after = Retouch(before, DefaultsWith({{param::kFine, 20}}));
    EXPECT_LT(Roughness(after, 60, 110), 0.7 * Roughness(before, 60, 110));
    // Column 39 is skin and column 40 the dark line, so this pair measures the edge alone.
    EXPECT_GT(Roughness(after, 39, 40), 0.85 * Roughness(before, 39, 40));
    // Exact equality, because pixels outside the mask must come through untouched. With the mask
    // switched off below, the same blue is smoothed too.
    EXPECT_EQ(Roughness(after, 140, 190), Roughness(before, 140, 190));

    const Picture unmasked = Retouch(before, DefaultsWith({{param::kFine, 20}, {param::kApplyMask, 0}}));
    EXPECT_LT(Roughness(unmasked, 140, 190), 0.7 * Roughness(before, 140, 190));
}

TEST(SkinFilter, LeavesWhatIsUnselectedOrTransparent) {
    // Pointers to members let one body test both planes, one at a time.
    for (const auto plane : {&Picture::selection, &Picture::transparency}) {
        Picture before = Portrait({120, 90});
        before.*plane = Bands(before.size, 70);
        const Picture after = Retouch(before, DefaultsWith(kEveryStage));
        int changed = 0;
        for (std::size_t i = 0; i < before.pixels.size(); ++i) {
            if ((before.*plane)[i] == 0) {
                ASSERT_EQ(after.pixels[i], before.pixels[i]) << i;
            }
            changed += after.pixels[i] != before.pixels[i];
        }
        // Guards against a filter that passes by changing nothing: more than 5000 of the 10800
        // pixels must differ.
        EXPECT_GT(changed, 5000);
    }
}

TEST(SkinFilter, ShowsTheMaskOverAMatteAndDoesNothingElse) {
    const Picture before = Picture::Generate({2, 1}, [](int x, int) { return x == 0 ? kSkin : kBlue; });
    const auto shown = [&](MaskMatte matte, Changes changes) {
        // The brightness is there to be ignored: while a matte is set, the skin pixel must keep
        // its colour. The list is taken by value, so the caller's one stays as it was.
        changes.insert(changes.end(),
                       {{param::kMaskMatte, static_cast<int>(matte)}, {param::kBrightness, 20}});
        return Retouch(before, DefaultsWith(changes));
    };
    EXPECT_EQ(shown(MaskMatte::White, {}).At(1, 0), (std::array{254, 254, 254}));
    EXPECT_EQ(shown(MaskMatte::Black, {}).At(1, 0), (std::array{0, 0, 0}));
    EXPECT_NEAR(shown(MaskMatte::Black, {}).At(0, 0)[0], kSkin[0], 2);
    // With an opacity of 0, or with the mask not applied, there is nothing to show, and the
    // picture must come back unchanged in spite of the matte and the brightness.
    EXPECT_EQ(shown(MaskMatte::Black, {{param::kMaskOpacity, 0}}), before);
    EXPECT_EQ(shown(MaskMatte::Black, {{param::kApplyMask, 0}}), before);
}

TEST(SkinFilter, TurnsTheMaskIntoTransparencyOnlyWhenAskedAndAble) {
    const Picture before = SkinBesideBlue();
    const CValueDataList values = DefaultsWith({{param::kMaskToTransparency, 1}});
    const Picture after = Retouch(before, values, {.canWriteTransparency = true});
    EXPECT_GT(after.transparency.at(after.IndexOf(80, 30)), 200);
    EXPECT_EQ(after.transparency.at(after.IndexOf(160, 30)), 0);
    // The mask goes into the transparency instead of limiting the effect, so the pixels equal
    // those of a run without a mask.
    EXPECT_EQ(after.pixels, Retouch(before, DefaultsWith({{param::kApplyMask, 0}})).pixels);

    // The parameter does nothing when transparency cannot be written, and the ability does nothing
    // without the parameter.
    EXPECT_EQ(Retouch(before, values), Retouch(before, DefaultsWith({}), {.canWriteTransparency = true}));
}

TEST(SkinFilter, JoinsSeveralMasksAndConfinesThemToTheirEllipse) {
    const Picture before = Picture::Generate({200, 1}, [](int x, int) {
        return x % 2 ? kSkin : std::array{201, 190, 120};
    });
    CValueDataList values = DefaultsWith({{param::kMaskToTransparency, 1}});
    // Captures the values by reference, so each call filters again with what has been set by then.
    const auto mask = [&] {
        return Retouch(before, values, {.tileSize = 64, .border = 4, .canWriteTransparency = true})
            .transparency;
    };
    // Even pixels have the second colour, which the default mask leaves out.
    EXPECT_EQ(mask()[100], 0);

    for (const int index : {0, 1}) values.FindValue(param::kMaskSet)->AddToList(index);
    values.FindValue(param::kMaskHue)->SetKeyValue(1, 183);
    // Pixel 100 now belongs to the mask with index 1 and pixel 101 to the one with index 0, so the
    // masks are joined rather than intersected.
    EXPECT_GT(std::min(mask()[100], mask()[101]), 250);

    for (const auto& [id, value] :
         Changes{{FourCC("vxSl"), 1}, {FourCC("vxMx"), 100}, {FourCC("vxMi"), 46}, {FourCC("vxMj"), 46}})
        values.Put(CValueData(id, value));
    // The mask is full up to 100 % of the squared radius and fades out at 132 %. Pixel 139 is at
    // 39² / 40² = 95 %, pixel 147 at 138 %. All three positions are odd, so they are skin, and
    // with tiles of 64 they lie in the third tile, which shows that the ellipse is placed in the
    // picture and not in each tile.
    EXPECT_GT(mask()[139], 250);
    EXPECT_NEAR(mask()[143], 255 * (132 - 115) / 32.0, 3);  // 43 pixels of a radius of 40, squared: 115 %
    EXPECT_EQ(mask()[147], 0);
}

TEST(SkinFilter, GivesTheSameBytesOnOneThreadAndOnEight) {
    const Picture picture = Portrait({300, 200});
    const CValueDataList values = DefaultsWith(kEveryStage);
    // Tiles of 60 cut the picture into 5 x 4, enough to keep eight threads busy and to let jobs
    // end in any order.
    EXPECT_EQ(Retouch(picture, values, {.threads = 1, .tileSize = 60, .border = 20}),
              Retouch(picture, values, {.threads = 8, .tileSize = 60, .border = 20}));
}

TEST(SkinFilter, LendsNoBuffersOfAnotherShape) {
    const CValueList definitions = Parameters();
    const CValueDataList values = DefaultsWith(kEveryStage);
    CImageVXFilter filter(definitions);
    // One filter serves all sizes in turn. The first two have the same number of pixels, so a
    // buffer matched by its area alone would have the wrong row length.
    for (const Size size : {Size{200, 10}, Size{10, 200}, Size{40, 40}, Size{5, 5}}) {
        CMemoryImageProvider provider(Portrait(size));
        CImage image(provider, {.size = size, .tileSize = kFullTileSize});
        CImageTile& tile = image.GetTiles()[0];
        ASSERT_TRUE(tile.Load());
        filter.RunJobNow(tile, &values);
        ASSERT_TRUE(provider.WriteTile(tile));
        EXPECT_EQ(provider.output, Retouch(provider.input, values));
    }
}

// The sanitizers are the judges here. Previews and tiles of every size come in too: a reduced image has
// fewer levels, and one that scales to no pixels has no tile at all.
TEST(SkinFilter, SurvivesTinyPicturesAndExtremeValues) {
    std::minstd_rand random(1);
    const CValueList definitions = Parameters();
    for (const int width : {1, 2, 3, 5, 8, 33, 70}) {
        for (const int height : {1, 2, 4, 7, 65}) {
            for (int round = 0; round < 8; ++round) {
                const bool sixteenBit = round % 2;
                const auto extreme = [&] { return random() % 2 ? 0 : sixteenBit ? 65535 : 255; };
                Picture picture = Picture::Generate(
                    {width, height},
                    [&](int, int) {
                        return std::array{extreme(), extreme(), extreme()};
                    },
                    sixteenBit);
                if (round >= 6) picture.transparency = Bands(picture.size, 9);
                if (round == 3 || round == 6) picture.selection = Bands(picture.size, 5);
                // The rounds mix the options: from round 4 on the picture is cut into small tiles,
                // the scale follows round % 4, and rounds 0, 3 and 6 use default-constructed
                // kernels instead of the chosen ones.
                const RetouchOptions options = {.threads = 1 + round % 3,
                                                .tileSize = round >= 4 ? 16 : kFullTileSize,
                                                .border = round >= 4 ? 3 + round : kFullTileBorder,
                                                .scale = std::array{1.0f, 0.5f, 1.0f, 0.125f}[round % 4],
                                                .kernels = round % 3 ? ChooseKernels() : Kernels()};

                CValueDataList values(definitions);
                for (const CValue& row : definitions) {
                    // Rounds 0 and 1 set every parameter to its maximum, rounds 2 and 3 to its
                    // minimum, and later rounds pick one of the two for each parameter.
                    const bool highest = round < 4 ? round < 2 : random() % 2;
                    values.SetValue(row.GetId(), highest ? row.GetMax() : row.GetMin());
                }
                // A matte shows the mask and skips the other stages, so it is allowed in the last
                // round only; otherwise the extreme values would not reach those stages.
                if (round != 7) values.SetValue(param::kMaskMatte, MaskMatte::None);
                EXPECT_NO_THROW(Retouch(picture, values, options));
            }
        }
    }
}

// Recorded from this engine, so they prove nothing about it but that it has not changed, and that every
// platform agrees. A retouch must come out the same years later: think hard before recording anew.
TEST(SkinFilter, KeepsItsRecordedResults) {
    const Changes gentle = {{param::kSoftness, 4},
                            {param::kMaskFeathering, 5},
                            {param::kContrast, -8},
                            {param::kPortraitSize, 3}};
    const struct {
        const char* what;
        Changes changes;
        bool sixteenBit, layer;
        float scale;
        std::uint32_t fingerprint;
    } cases[] = {
        {"defaults", {}, false, false, 1, 0xE694487E},
        {"defaults, 16 bits", {}, true, false, 1, 0x59DA8E79},
        {"every stage", kEveryStage, false, false, 1, 0x838DB6D9},
        {"every stage, 16 bits", kEveryStage, true, false, 1, 0x3F41A597},
        {"a selection on a layer", gentle, false, true, 1, 0xF08E5E26},
        {"a quarter-size preview", kEveryStage, false, false, 0.25f, 0xEA591DAE},
    };
    for (const auto& c : cases) {
        Picture picture = Portrait({330, 210}, c.sixteenBit);
        if (c.layer) {
            picture.selection = Bands(picture.size, 90);
            picture.transparency = Bands(picture.size, 250);
        }
        // Tiles of 200 split the full-size picture into four, so the recorded results cover the
        // seams between tiles too.
        const Picture result = Retouch(picture, DefaultsWith(c.changes), {.tileSize = 200, .scale = c.scale});
        EXPECT_EQ(Fingerprint(result), c.fingerprint) << c.what;
    }
}

}  // namespace
}  // namespace vx::test
