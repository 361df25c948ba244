/*
 * Runs the provider against documents of a test host and compares the pixels, result, progress and
 * host calls with expected values. WithProvider builds the provider inside one hosted filter call
 * and returns its error as the result of the run. RewriteTiles builds on that: it loads each tile,
 * lets a callback change it and writes it back. Samples of 16 bits run from 0 to 32768 in the host
 * but up to 65535 in a tile, so the tests convert between the two scales.
 */
#include "host/ImagePSDataProvider.h"

#include "devhost/Lab.h"
#include "support/HostDocuments.h"
#include "support/Hosted.h"

namespace vx::test {
namespace {

using devhost::CChannel;
using devhost::ColorModel;
using devhost::Document;

constexpr Size kSize{90, 50};

// Small tiles, so that a small picture has seams.
ImageLayout SmallTiles(const CImagePSDataProvider& provider) {
    return {.size = provider.GetSize(), .tileSize = 32, .border = 5};
}

// Runs `body` with a provider that lives only for this one host call. The error that the provider
// has kept becomes the result, so a test reads it from the report.
devhost::Report WithProvider(Document& document, const devhost::Options& options,
                             const std::function<void(CImagePSDataProvider&)>& body) {
    return RunHosted(document, options, [&](abi::FilterRecord& record, CHostSuites& suites) {
        CImagePSDataProvider provider(&record, suites);
        body(provider);
        // Whatever the body did, and even after a failed request, the three rectangles must be
        // empty again when control returns to the host, since one left there would ask it for
        // more.
        EXPECT_EQ(record.inRect, abi::Rect16{});
        EXPECT_EQ(record.outRect, abi::Rect16{});
        EXPECT_EQ(record.maskRect, abi::Rect16{});
        return provider.GetError();
    });
}

// Reads every tile, lets `change` at it and writes it back, whatever fails on the way.
devhost::Report RewriteTiles(Document& document, const devhost::Options& options,
                             const std::function<void(CImageTile&)>& change) {
    return WithProvider(document, options, [&](CImagePSDataProvider& provider) {
        CImage image(provider, SmallTiles(provider));
        for (CImageTile& tile : image.GetTiles()) {
            if (!tile.Load()) continue;
            change(tile);
            const bool written = provider.WriteTile(tile);
            EXPECT_NE(written, provider.HasFailed());
        }
    });
}

// The complement of an unsigned sample is its distance from the highest value, so 10 becomes 245
// at 8 bits and 65525 at 16. The cast is needed because ~ promotes to int and gives a negative
// number.
template <typename Sample>
void InvertPlanes(const TColorPlanes<Sample>& planes) {
    for (const TPlaneView<Sample>& plane : planes)
        for (int y = 0; y < plane.Height(); ++y)
            for (Sample& sample : plane.Row(y)) sample = static_cast<Sample>(~sample);
}

void Invert(CImageTile& tile) {
    if (tile.IsSixteenBit())
        InvertPlanes(tile.GetColorPlanes<std::uint16_t>());
    else
        InvertPlanes(tile.GetColorPlanes<std::uint8_t>());
}

// Works out in the host's samples what Invert does to a tile. At 16 bits a tile holds 64 as 128,
// whose complement 65407 comes back as 32703, which is 32767 - 64. The top sample 32768 would give
// -1 and is held at 0.
void InvertChannel(CChannel& channel, const Rect& area) {
    const int white = channel.GetDepth() == 8 ? 255 : 32767;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            channel.Set(x, y, std::max(white - channel.Get(x, y), 0));
}

Document MakeNoiseDocument(ColorModel model, int colors, int depth) {
    Document document{.model = model};
    for (int i = 0; i < colors; ++i) document.colors.push_back(MakeNoise(kSize, depth, 10 + i));
    return document;
}

TEST(ImagePSDataProvider, ChangesTheColorsInsideTheFilterRectangleAndNothingElse) {
    enum Layer { kFlat, kEditable, kProtected };
    const struct {
        const char* what;
        ColorModel model;
        int colors;
        Layer layer;
        int extraChannels;
        // The number of leading channels that the run may change. It can be smaller than `colors`:
        // with two channels of RGB only the first one changes, and with all of CMYK the fourth
        // stays as it was.
        int filtered;
    } cases[] = {
        {"RGB", ColorModel::Rgb, 3, kFlat, 0, 3},
        {"RGB with two extra channels", ColorModel::Rgb, 3, kFlat, 2, 3},
        {"RGB layer", ColorModel::Rgb, 3, kEditable, 1, 3},
        {"RGB layer, protected", ColorModel::Rgb, 3, kProtected, 0, 3},
        {"two channels of RGB", ColorModel::Rgb, 2, kFlat, 0, 1},
        {"grey with two extra channels", ColorModel::Gray, 1, kFlat, 2, 1},
        {"grey layer, protected", ColorModel::Gray, 1, kProtected, 0, 1},
        {"one channel of Lab, unconverted", ColorModel::Lab, 1, kFlat, 0, 1},
        {"one channel of CMYK", ColorModel::Cmyk, 1, kFlat, 0, 1},
        {"all of CMYK", ColorModel::Cmyk, 4, kEditable, 0, 3},
        {"multichannel", ColorModel::Multichannel, 1, kFlat, 0, 1},
    };
    const Rect area{7, 3, 88, 47};
    // Some hosts report no layer planes to write when the transparency is protected.
    const auto hideLayerPlanes = [](abi::FilterRecord& record) {
        if (!record.outTransparencyMask) record.outLayerPlanes = 0;
    };
    for (const auto& c : cases) {
        for (const int depth : {8, 16}) {
            Document document = MakeNoiseDocument(c.model, c.colors, depth);
            if (c.layer != kFlat) document.transparency = MakeNoise(kSize, depth, 20);
            document.protectTransparency = c.layer == kProtected;
            document.extraChannels.assign(c.extraChannels, MakeNoise(kSize, depth, 30));
            Document expected = document;
            for (int i = 0; i < c.filtered; ++i) InvertChannel(expected.colors[i], area);

            EXPECT_EQ(
                RewriteTiles(document, {.filterRect = area, .adjustRecord = hideLayerPlanes}, Invert).result,
                0);
            EXPECT_TRUE(document == expected) << c.what << " at " << depth << " bits";
        }
    }
}

TEST(ImagePSDataProvider, ReadsDeepGreyAtEitherDepthIntoAllThreePlanes) {
    // `word` is twice the host's sample, except that 32768 becomes 65535 and not 65536. A byte
    // step is 128 of the host's steps and is rounded to the nearest: 63 falls to 0, 64 is exactly
    // half and rises to 1, and 32767 would round to 256 but is held at 255.
    const struct {
        int host, word, byte;
    } samples[] = {{0, 0, 0}, {63, 126, 0}, {64, 128, 1}, {32767, 65534, 255}, {32768, 65535, 255}};
    Document document = Document::Blank(ColorModel::Gray, {5, 1}, 16);
    for (int x = 0; x < 5; ++x) document.colors[0].Set(x, 0, samples[x].host);
    document.transparency = document.colors[0];

    WithProvider(document, {}, [&](CImagePSDataProvider& provider) {
        ImageLayout layout = SmallTiles(provider);
        CImage deepImage(provider, layout);
        layout.eightBitOnly = true;
        CImage shallowImage(provider, layout);
        CImageTile& deep = deepImage.GetTiles()[0];
        CImageTile& shallow = shallowImage.GetTiles()[0];
        ASSERT_TRUE(deep.Load() && shallow.Load());
        for (int x = 0; x < 5; ++x) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(deep.GetColorPlanes<std::uint16_t>()[i].At(x, 0), samples[x].word);
                EXPECT_EQ(shallow.GetColorPlanes<std::uint8_t>()[i].At(x, 0), samples[x].byte);
            }
            EXPECT_EQ(deep.GetTransparency().At(x, 0), samples[x].byte);
        }
    });
}

TEST(ImagePSDataProvider, ReadsAReducedImageAndItsSelectionFromTheRightPlace) {
    Document document = MakeNoiseDocument(ColorModel::Rgb, 3, 8);
    document.selection = MakeNoise(kSize, 8, 40);
    const Document original = document;
    const Rect area{12, 8, 90, 50};

    WithProvider(document, {.filterRect = area}, [&](CImagePSDataProvider& provider) {
        CImage image(provider, {.size = area.GetSize(), .tileSize = 16, .border = 2, .scale = 0.5F});
        ASSERT_GT(image.GetTileCount(), 1);
        for (CImageTile& tile : image.GetTiles()) {
            ASSERT_TRUE(tile.Load());
            const Rect padded = tile.GetPaddedRect();
            for (const Point at : {Point{0, 0}, Point{padded.Width() - 1, padded.Height() - 1}}) {
                // At a scale of 0.5 the image takes every second picture pixel, counted from the
                // corner of the filter rectangle and not of the picture. A tile whose core starts
                // at 16 has a padded rectangle from 14, so its first column comes from 12 + 2 x 14
                // = 40.
                const int x = area.left + 2 * (padded.left + at.x);
                const int y = area.top + 2 * (padded.top + at.y);
                EXPECT_EQ(tile.GetColorPlanes<std::uint8_t>()[1].At(at.x, at.y),
                          original.colors[1].Get(x, y));
                EXPECT_EQ(tile.GetSelectionMask().At(at.x, at.y), original.selection->Get(x, y));
            }
        }
    });
}

TEST(ImagePSDataProvider, LabIsSeenAsRgbAndWrittenAsLab) {
    for (const int depth : {8, 16}) {
        SCOPED_TRACE(depth);
        Document rgb = MakeSkin({150, 120}, depth);  // one tile of more than one batch
        for (CChannel& color : rgb.colors) color.Set(149, 119, color.GetMax());
        Document document = rgb;
        devhost::ToggleLab(document);
        const Document lab = document;

        WithProvider(document, {}, [&](CImagePSDataProvider& provider) {
            CImage image(provider, {.size = provider.GetSize(), .tileSize = 600});
            CImageTile& tile = image.GetTiles()[0];
            ASSERT_TRUE(tile.Load());
            for (int i = 0; i < 3; ++i) {
                for (const Point at : {Point{0, 0}, Point{75, 100}, Point{149, 119}}) {
                    // Halving brings 16-bit tile samples back to the host's scale. The way to Lab
                    // and back rounds, hence the tolerance of 2 steps at 8 bits and 8 at 16.
                    const int seen = depth == 8 ? tile.GetColorPlanes<std::uint8_t>()[i].At(at.x, at.y)
                                                : tile.GetColorPlanes<std::uint16_t>()[i].At(at.x, at.y) / 2;
                    EXPECT_NEAR(seen, rgb.colors[i].Get(at.x, at.y), depth == 8 ? 2 : 8);
                }
            }
            EXPECT_TRUE(provider.WriteTile(tile));
        });
        for (int i = 0; i < 3; ++i) EXPECT_LE(MaxDifference(document.colors[i], lab.colors[i]), 2);
    }
}

TEST(ImagePSDataProvider, LabColorsOutsideTheSelectionAreNotClipped) {
    for (const int depth : {8, 16}) {
        Document document = MakeNoiseDocument(ColorModel::Lab, 3, depth);
        // Selects columns 0 to 39. Noise in Lab holds many colors that RGB cannot express, so a
        // pixel that went through RGB and back would not come out the same.
        document.Select({0, 0, 40, kSize.height});
        const Document original = document;

        // The filter rectangle is the whole picture, so the tiles include the unselected columns,
        // and with autoMask off those have to survive the provider's own writing.
        RewriteTiles(document, {.filterRect = Rect::At({}, kSize), .autoMask = false}, Invert);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GT(MaxDifference(document.colors[i], original.colors[i], {39, 0, 40, kSize.height}), 0);
            EXPECT_EQ(
                MaxDifference(document.colors[i], original.colors[i], {40, 0, kSize.width, kSize.height}), 0);
        }
    }
}

TEST(ImagePSDataProvider, TheSkinMaskOnlyLowersEditableTransparency) {
    constexpr int kSkin = 100;
    for (const int unit : {1, 128}) {
        for (const bool protect : {false, true}) {
            Document document = MakeSkin(kSize, unit == 1 ? 8 : 16);
            document.transparency = MakeNoise(kSize, document.GetDepth(), 20);
            document.protectTransparency = protect;
            CChannel expected = *document.transparency;
            // The expectation treats transparency as a rounded byte. At 16 bits 12864 is 100.5 x
            // 128, rounds to 101 and is lowered to 12800, while 12863 rounds to 100 and keeps its
            // exact value. With protected transparency the loop does not run, so nothing may
            // change.
            for (int y = 0; y < kSize.height && !protect; ++y)
                for (int x = 0; x < kSize.width; ++x)
                    if (expected.Get(x, y) >= (kSkin + 0.5) * unit) expected.Set(x, y, kSkin * unit);

            RewriteTiles(document, {}, [&](CImageTile& tile) {
                EXPECT_NE(tile.GetOwner().GetDataProvider().CanWriteTransparency(), protect);
                tile.AllocateSkinMask().Fill(kSkin);
            });
            EXPECT_EQ(MaxDifference(*document.transparency, expected), 0) << unit << protect;
        }
    }
}

// t - (t - lowest) x g / 255, where lowest is what the test above expects; g is a byte at both depths.
TEST(ImagePSDataProvider, TheSkinMaskLowersTransparencyAsFarAsThePixelIsSelected) {
    constexpr int kSkin = 100;
    for (const int unit : {1, 128}) {
        Document document = MakeSkin(kSize, unit == 1 ? 8 : 16);
        document.transparency = MakeNoise(kSize, document.GetDepth(), 20);
        document.selection = MakeNoise(kSize, 8, 21);
        // Makes sure that the ends and the middle of the range occur. The columns are 0, 1, 38, 74
        // and 75, so none overwrites another.
        for (const int g : {0, 1, 128, 254, 255}) document.selection->Set(g % kSize.width, 7, g);
        const Document original = document;

        RewriteTiles(document, {.filterRect = Rect::At({}, kSize), .autoMask = false},
                     [&](CImageTile& tile) { tile.AllocateSkinMask().Fill(kSkin); });
        int wrong = 0;
        for (int y = 0; y < kSize.height; ++y) {
            for (int x = 0; x < kSize.width; ++x) {
                const int t = original.transparency->Get(x, y);
                const int lowest = t >= (kSkin + 0.5) * unit ? kSkin * unit : t;
                // The division cuts off: t = 200, lowest = 100 and a selection of 128 give 200 -
                // 12800 / 255 = 200 - 50 = 150.
                wrong += document.transparency->Get(x, y) !=
                         t - (t - lowest) * original.selection->Get(x, y) / 255;
            }
        }
        EXPECT_EQ(wrong, 0) << unit;
    }
}

TEST(ImagePSDataProvider, ReportsProgressForEverySecondTileAndTheLast) {
    Document document = MakeSkin({5 * 32, 8});
    const std::vector<std::pair<int, int>> expected{{2, 5}, {4, 5}, {5, 5}};
    EXPECT_EQ(RewriteTiles(document, {}, Invert).progress, expected);
}

TEST(ImagePSDataProvider, KeepsTheFirstErrorAndAsksForNothingMore) {
    Document layer = MakeSkin({64, 8});
    layer.transparency = CChannel(layer.GetSize(), 8, 255);
    devhost::ToggleLab(layer);
    const auto run = [&](const devhost::Options& options) {
        Document document = layer;
        return RewriteTiles(document, options, [](CImageTile& tile) { tile.AllocateSkinMask().Fill(0); });
    };

    const int calls = run({}).fallibleCalls;
    ASSERT_GT(calls, 16);
    for (int call = 1; call <= calls; ++call) {
        const devhost::Report report = run({.failAt = call, .failWith = abi::kWriteError});
        // Only a failing advanceState passes on the host's own code; a failure of any other call
        // is reported as kHostInsufficient.
        EXPECT_EQ(report.result,
                  report.failedCall == "advanceState" ? abi::kWriteError : abi::kHostInsufficient);
        // No call that can fail may follow the failed one, although RewriteTiles goes on to the
        // remaining tiles.
        EXPECT_EQ(report.fallibleCalls, call) << report.failedCall;
    }
}

TEST(ImagePSDataProvider, RefusesWhatItCannotFilter) {
    // Each `adjust` changes the record that the provider works with. The last one reports success
    // without delivering any pixels, which has to be noticed and become kReadError.
    const struct {
        std::function<void(abi::FilterRecord&)> adjust;
        abi::OSErr expected;
    } cases[] = {
        {[](abi::FilterRecord& record) { record.depth = 32; }, abi::kBadMode},
        {[](abi::FilterRecord& record) { record.depth = 1; }, abi::kBadMode},
        {[](abi::FilterRecord& record) { record.imageMode = abi::ImageMode::Indexed; }, abi::kBadMode},
        {[](abi::FilterRecord& record) { record.advanceState = nullptr; }, abi::kHostInsufficient},
        {[](abi::FilterRecord& record) { record.advanceState = [] { return abi::kNoError; }; },
         abi::kReadError},
    };
    for (const auto& c : cases) {
        Document document = MakeSkin(kSize);
        EXPECT_EQ(RewriteTiles(document, {.adjustRecord = c.adjust}, Invert).result, c.expected);
    }
}

}  // namespace
}  // namespace vx::test
