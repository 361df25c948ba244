/*
 * Runs the filter on made-up documents without opening a window and compares the resulting
 * samples. A descriptor supplies the settings, the options say how the host behaves, and the
 * filtered document comes back for comparison with the original or with another run. Smoothing is
 * judged by the mean difference between nearby pixels, blending by the mean change against a fully
 * selected run, and transparency by a formula applied pixel by pixel. Many of the tests repeat at
 * 8 and 16 bits, with differences scaled to 8-bit steps where one limit serves both.
 */
#include "app/ProductTables.h"
#include "devhost/Lab.h"
#include "e2e/ModuleTest.h"
#include "model/Session.h"
#include "support/HostDocuments.h"

namespace vx::test {
namespace {

using devhost::CChannel;
using devhost::ColorModel;
using devhost::Descriptor;
using devhost::Document;
using SilentRun = CModuleTest;

constexpr Size kSize{96, 64};

// Strong smoothing of every pixel, whatever its colour.
Descriptor SmoothEverything() {
    return {{param::kApplyMask, false},
            {param::kPortraitSize, devhost::Enumerated{FourCC("tpPs"), FourCC("psMd")}},
            {param::kThreshold, 40},
            {param::kFine, 20},
            {param::kMedium, 20},
            {param::kLarge, 20}};
}

// The mean difference between pixels one blotch apart, in 8-bit steps.
double MeasureBlotches(const CChannel& channel, const Rect& area) {
    // Starting 4 pixels in gives each row Width() - 4 differences, which is also the divisor, so
    // the area must be wider than 4 and not empty. Scaling by 255 / GetMax() makes depths
    // comparable: at 16 bits, where the maximum is 32768, a difference of 128 counts as 128 x 255
    // / 32768, or about 1 step.
    double sum = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left + 4; x < area.right; ++x)
            sum += std::abs(channel.Get(x, y) - channel.Get(x - 4, y));
    return sum * 255 / channel.GetMax() / (area.Width() - 4) / area.Height();
}

// Fainter blotches, and no pixel far from where it was.
void ExpectSmoothed(const CChannel& before, const CChannel& after) {
    // The two limits work against each other. The first fails if the filter does too little, the
    // second if it gets its smoothness by moving some pixel a long way.
    const Rect whole = Rect::At({}, before.GetSize());
    EXPECT_LT(MeasureBlotches(after, whole), 0.75 * MeasureBlotches(before, whole));
    EXPECT_LE(MaxDifference(before, after) * 255 / before.GetMax(), 8);
}

TEST_F(SilentRun, SmoothsRgbAndLabAtBothDepths) {
    for (const int depth : {8, 16}) {
        SCOPED_TRACE(depth);
        const Document rgb = MakeSkin(kSize, depth);
        const Document smoothed = Filtered(rgb, {.descriptor = SmoothEverything()});

        // The same picture goes to Lab, through the filter and back, so that it can be compared
        // with the RGB result channel by channel.
        Document lab = rgb;
        devhost::ToggleLab(lab);
        lab = Filtered(lab, {.descriptor = SmoothEverything()});
        devhost::ToggleLab(lab);

        for (int i = 0; i < 3; ++i) {
            ExpectSmoothed(rgb.colors[i], smoothed.colors[i]);
            // The two ways need not agree exactly, as converting there and back rounds. The limit
            // is 3 of 255 at 8 bits, and at 16 bits 128 of 32768, about one 8-bit step.
            EXPECT_LE(MaxDifference(lab.colors[i], smoothed.colors[i]), depth == 8 ? 3 : 128);
        }
    }
}

TEST_F(SilentRun, SmoothsAnySingleChannelAsGrey) {
    for (const int depth : {8, 16}) {
        const CChannel channel = MakeSkin(kSize, depth).colors[1];
        const Document grey =
            Filtered({.model = ColorModel::Gray, .colors = {channel}}, {.descriptor = SmoothEverything()});
        ExpectSmoothed(channel, grey.colors[0]);

        // Each of these models normally has more channels. With just one present, the result must
        // equal the grey one exactly, so the model may not influence how a lone channel is
        // treated.
        for (const ColorModel model :
             {ColorModel::Cmyk, ColorModel::Multichannel, ColorModel::Lab, ColorModel::Rgb}) {
            const Document other =
                Filtered({.model = model, .colors = {channel}}, {.descriptor = SmoothEverything()});
            EXPECT_TRUE(other.colors == grey.colors) << static_cast<int>(model) << " at " << depth << " bits";
        }
    }
}

TEST_F(SilentRun, ARectangleOffTheOriginIsFilteredLikeAPictureOfItsOwn) {
    const Document original = MakeSkin({800, 60});
    const Rect area{21, 13, 790, 55};  // two tiles
    const Document result = Filtered(original, {.descriptor = SmoothEverything(), .filterRect = area});

    // The cropped picture has no surroundings and starts at (0, 0). Exact equality therefore means
    // that neither the pixels outside the rectangle nor its offset affect the result.
    EXPECT_TRUE(Crop(result, area) == Filtered(Crop(original, area), {.descriptor = SmoothEverything()}));
    // The four strips overlap at the corners and together cover all that lies outside the
    // rectangle.
    for (const Rect& margin :
         {Rect{0, 0, 800, 13}, Rect{0, 55, 800, 60}, Rect{0, 0, 21, 60}, Rect{790, 0, 800, 60}})
        EXPECT_TRUE(Crop(result, margin) == Crop(original, margin));
}

TEST_F(SilentRun, LeavesWhatIsNotSelectedWhoeverBlends) {
    const Rect hole{40, 20, 60, 40};
    // Lies wholly inside the selection and to the left of the hole, so smoothing can be measured
    // there without unselected pixels in the mean.
    const Rect selected{10, 10, 35, 55};
    for (const int depth : {8, 16}) {
        Document original = MakeSkin(kSize, depth);
        original.Select({8, 8, 90, 60});
        for (int y = hole.top; y < hole.bottom; ++y)
            for (int x = hole.left; x < hole.right; ++x) original.selection->Set(x, y, 0);

        // A host that blends by itself may offer no mask.
        const auto hideMask = [](abi::FilterRecord& record) { record.haveMask = false; };
        // The pair of false and false is left out, since then neither the host's blending nor a
        // mask would tell the filter's result from the unselected pixels.
        for (const auto& [autoMask, masked] : {std::pair{true, true}, {false, true}, {true, false}}) {
            SCOPED_TRACE(testing::Message()
                         << depth << " bits, autoMask " << autoMask << ", mask " << masked);
            devhost::Options options{.descriptor = SmoothEverything(), .autoMask = autoMask};
            if (!masked) options.adjustRecord = hideMask;
            const Document result = Filtered(original, options);
            for (int i = 0; i < 3; ++i) {
                const CChannel& before = original.colors[i];
                // A largest difference of 0 means that the hole is unchanged to the last bit, with
                // no tolerance for rounding.
                EXPECT_LE(MaxDifference(before, result.colors[i], hole), 0);
                EXPECT_LT(MeasureBlotches(result.colors[i], selected),
                          0.75 * MeasureBlotches(before, selected));
            }
        }
    }
}

// The mean difference over every colour sample, in 8-bit steps.
double MeasureChange(const Document& before, const Document& after) {
    double sum = 0;
    const Size size = before.GetSize();
    for (std::size_t i = 0; i < before.colors.size(); ++i)
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                sum += std::abs(after.colors[i].Get(x, y) - before.colors[i].Get(x, y));
    return sum * 255 / before.colors[0].GetMax() / size.width / size.height / before.colors.size();
}

// The engine mixes input and result by the selection itself, so a host that blends through the mask as
// well (as the stand-in does while autoMask is set) would take the same share of the change a second time:
// a quarter of it at 128.
TEST_F(SilentRun, APartlySelectedPixelChangesByItsShareWhetherOrNotTheHostBlends) {
    // The share of the change of a fully selected pixel. At 8 bits the engine's blend rounds down, which
    // costs 254 most of its changes of +1, and the way through luma and chroma alone moves a few samples.
    const struct {
        // The byte 255 must come first, because its change becomes the whole that the later ones
        // are divided by. For 128 the expected share is 128 / 255, about 0.5; taken twice it would
        // be about 0.25 and fall below the 0.4 allowed.
        int byte;
        double least, most;
    } cases[] = {{255, 1, 1}, {254, 0.65, 1.01}, {128, 0.4, 0.6}, {1, 0, 0.3}, {0, 0, 0}};
    for (const int depth : {8, 16}) {
        const Document original = MakeSkin(kSize, depth);
        double whole = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << depth << " bits, every pixel selected by " << c.byte);
            Document selected = original;
            // The selection has 8 bits even when the picture has 16.
            selected.selection.emplace(kSize, 8, c.byte);
            // Every pixel lies in the filter rectangle, whether or not it is selected at all.
            devhost::Options options{.descriptor = SmoothEverything(), .filterRect = Rect::At({}, kSize)};
            options.autoMask = false;
            const Document unblended = Filtered(selected, options);
            options.autoMask = true;
            const Document blended = Filtered(selected, options);

            EXPECT_TRUE(blended == unblended);
            const double change = MeasureChange(original, unblended);
            if (c.byte == 255) whole = change;
            // Guards the divisions below and makes sure that the filter changes enough for a share
            // to mean something.
            ASSERT_GT(whole, 0.5);
            EXPECT_GE(change / whole, c.least) << change;
            EXPECT_LE(change / whole, c.most) << change;
        }
    }
}

TEST_F(SilentRun, TheMaskBecomesTransparencyOnlyWhenAskedAndAllowed) {
    // The strip is pure blue, a colour that the skin mask leaves out, while the rest of the layer
    // keeps its skin colours. One pixel of each kind is looked at below.
    const Rect blue{0, 0, 24, 64};
    for (const int depth : {8, 16}) {
        Document layer = MakeSkin(kSize, depth);
        const int max = layer.colors[0].GetMax();
        for (int y = blue.top; y < blue.bottom; ++y)
            for (int x = blue.left; x < blue.right; ++x)
                for (int i = 0; i < 3; ++i) layer.colors[i].Set(x, y, i == 2 ? max : 0);
        // Three quarters is neither empty nor full, so both a drop and an unwanted rise would
        // show: 191 at 8 bits and 24576 at 16.
        layer.transparency = CChannel(kSize, depth, max * 3 / 4);
        devhost::Options options{.descriptor =
                                     Descriptor{{param::kBrightness, 10}, {param::kEnhanceMaskOnly, false}}};

        const Document plain = Filtered(layer, options);
        EXPECT_TRUE(plain.transparency == layer.transparency);
        EXPECT_FALSE(plain.colors == layer.colors);

        // The key is added to the same options, so the locked run further down asks for
        // transparency too and differs from this one only in the layer's protection.
        options.descriptor->push_back({param::kMaskToTransparency, true});
        const Document editable = Filtered(layer, options);
        EXPECT_EQ(editable.transparency->Get(5, 30), 0);
        EXPECT_EQ(editable.transparency->Get(70, 30), max * 3 / 4);

        layer.protectTransparency = true;
        const Document locked = Filtered(layer, options);
        EXPECT_TRUE(locked.transparency == layer.transparency);
        // Protection must cost the transparency change alone; the colours come out as in the run
        // that never asked for it.
        EXPECT_TRUE(locked.colors == plain.colors);
    }
}

// A partly selected pixel moves from the transparency t that it had towards the skin mask's v by its
// selection byte g: t - ((t - min(v, t)) x g) / 255, where min(v, t) is what it gets when fully selected.
// At 16 bits t is the host's sample (0 to 32768) and g stays a byte.
TEST_F(SilentRun, TheMaskLowersTransparencyOnlyAsFarAsThePixelIsSelected) {
    const Rect whole = Rect::At({}, kSize);
    const struct {
        const char* what;
        bool feathered;
    } cases[] = {{"a half-selected opaque layer", false},
                 {"a feathered selection on a translucent layer", true}};
    for (const int depth : {8, 16}) {
        for (const auto& c : cases) {
            Document layer = MakeSkin(kSize, depth);
            const int max = layer.colors[0].GetMax();
            layer.transparency = CChannel(kSize, depth, max);
            layer.selection = CChannel(kSize, 8);
            for (int y = 0; y < kSize.height; ++y) {
                for (int x = 0; x < kSize.width; ++x) {
                    if (x < 24 || x >= 72)  // blue, which the skin mask leaves out
                        for (int i = 0; i < 3; ++i) layer.colors[i].Set(x, y, i == 2 ? max : 0);
                    if (c.feathered) {
                        // The selection rises along the diagonal from 0 where x + y is 40 to 255
                        // where it is 120, and is clamped beyond. At x + y = 60 it is 20 x 255 /
                        // 80 = 63.
                        layer.selection->Set(x, y, std::clamp((x + y - 40) * 255 / 80, 0, 255));
                        // Spreads the transparency over many values without reaching the maximum:
                        // at 8 bits from 191 to 191 + 96 x 255 / 512 = 238.
                        layer.transparency->Set(x, y, max * 3 / 4 + (x * 37 + y * 11) % 97 * max / 512);
                    } else {
                        // A checkerboard of 8 by 8 squares, each either fully selected or not at
                        // all, so no byte lies between 0 and 255.
                        layer.selection->Set(x, y, (x / 8 + y / 8) % 2 * 255);
                    }
                }
            }
            // Differs from the layer only in its selection, so this run yields the lowest
            // transparency that each pixel can reach.
            Document fully = layer;
            fully.selection.emplace(kSize, 8, 255);
            devhost::Options options{.descriptor = Descriptor{{param::kBrightness, 10},
                                                              {param::kEnhanceMaskOnly, false},
                                                              {param::kMaskToTransparency, true}},
                                     .filterRect = whole};
            const CChannel lowest = *Filtered(fully, options).transparency;

            for (const bool autoMask : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.what << ", " << depth << " bits, autoMask " << autoMask);
                options.autoMask = autoMask;
                const CChannel result = *Filtered(layer, options).transparency;
                int wrong = 0;
                int lowered = 0;
                int unselected = 0;
                for (int y = 0; y < kSize.height; ++y) {
                    for (int x = 0; x < kSize.width; ++x) {
                        const int t = layer.transparency->Get(x, y);
                        const int v = lowest.Get(x, y);
                        const int g = layer.selection->Get(x, y);
                        // Integer division cuts off the fraction of the part taken away, so the
                        // result is rounded up. With t = 229, v = 0 and g = 63, 229 x 63 / 255
                        // gives 56 and the pixel must end at 173.
                        const int expected = t - (t - std::min(v, t)) * g / 255;
                        // The counter goes up only on a mismatch, and the first one makes the
                        // condition false. Later ones are counted without a message, which keeps a
                        // broken run from printing thousands of lines.
                        EXPECT_TRUE(result.Get(x, y) == expected || ++wrong > 1)
                            << "first at " << x << ", " << y << ": " << result.Get(x, y) << " for "
                            << expected;
                        lowered += v < t && g > 0 && g < 255;
                        unselected += v < t && g == 0;
                    }
                }
                EXPECT_EQ(wrong, 0);
                // These counts show that the formula was put to the test on pixels that the mask
                // could lower. The checkerboard has no partly selected pixels, so lowered stays 0
                // there and the limit of -1 lets it pass.
                EXPECT_GT(unselected, 100);
                EXPECT_GT(lowered, c.feathered ? 1000 : -1);
            }
        }
    }
}

TEST_F(SilentRun, PresetTextAndSingleKeysGiveTheSamePicture) {
    const Descriptor keys{
        {param::kFine, 12}, {param::kWarmth, -9}, {param::kMaskOpacity, devhost::Percent{60}}};
    // Holds the same three values as the keys, so that its saved text can stand in for them in the
    // second run.
    CSession session;
    DefineParameters(session.GetValueList());
    session.GetValueList().SetValue(param::kFine, 12);
    session.GetValueList().SetValue(param::kWarmth, -9);
    session.GetValueList().SetValue(param::kMaskOpacity, 60);

    const Document original = MakeSkin(kSize);
    const Document byKeys = Filtered(original, {.descriptor = keys});
    EXPECT_TRUE(byKeys ==
                Filtered(original, {.descriptor = Descriptor{{FourCC("pdRw"), session.SaveScriptText()}}}));
    // Without this difference the equality above would also hold if both forms of the settings
    // were ignored.
    EXPECT_FALSE(byKeys == Filtered(original));
}

TEST_F(SilentRun, SettingsLastUntilTheNextRunEvenAfterUnloading) {
    const Document original = MakeSkin(kSize);
    const Document byDefaults = Filtered(original);
    const Document first = Filtered(original, {.descriptor = SmoothEverything()});
    // Replacing the value unloads the module before loading it again, so settings kept only in its
    // memory would be lost here.
    m_module.emplace(GetModulePath());

    Document second = original;
    EXPECT_EQ(RunFilter(second).result, 0);
    EXPECT_TRUE(second == first);
    EXPECT_FALSE(second == byDefaults);
}

TEST_F(SilentRun, ShowsProgressAndRecordsNothing) {
    Document document = MakeSkin({1800, 16});
    const devhost::Report report = RunFilter(document, {.descriptor = SmoothEverything()});
    // The whole list is compared, so an extra, missing or reordered report fails as well.
    const std::vector<std::pair<int, int>> expected{{0, 100}, {2, 3}, {3, 3}};
    EXPECT_EQ(report.progress, expected);
    EXPECT_TRUE(report.watchSuspended);
    EXPECT_FALSE(report.recorded);
}

}  // namespace
}  // namespace vx::test
