// Pictures at the size limits. They take minutes and gigabytes, so ctest leaves them out: scripts/large runs
// them.

#include "e2e/ModuleTest.h"
#include "imaging/tiles/ImageLayout.h"
#include "support/HostDocuments.h"

namespace vx::test {
namespace {

using devhost::Document;

// Every stage, with the mask set by hand and a fixed portrait size: each tile then depends on its own pixels
// and border alone, wherever it lies and however large the picture is.
devhost::Options EveryStage() {
    return {.descriptor = devhost::Descriptor{
                {param::kMaskStatus, static_cast<int>(MaskStatus::LastUsed)},
                {param::kMaskFeathering, 30},
                {param::kPortraitSize, devhost::Enumerated{FourCC("tpPs"), FourCC("psMd")}},
                {param::kThreshold, 28},
                {param::kFine, 10},
                {param::kMedium, 16},
                {param::kLarge, 20},
                {param::kSharpness, 8},
                {param::kSoftness, 8},
                {param::kWarmth, 4},
                {param::kBrightness, 4},
                {param::kContrast, 10},
            }};
}

enum class Strips { Columns, Rows };

// The strip of the picture between two lines across it.
Rect CutStrip(const Rect& whole, Strips strips, int from, int to) {
    return Intersection(
        strips == Strips::Columns ? Rect{from, 0, to, whole.bottom} : Rect{0, from, whole.right, to}, whole);
}

class LargePicture : public CModuleTest {
protected:
    // Renders the picture whole, then again in strips three tiles wide, each cut from the picture on the same
    // grid of tiles. The middle tiles of each strip must come out as in the whole render, and each must have
    // changed: so every pixel is checked once.
    void ExpectRenderedLikeItsStrips(const Document& original, Strips strips) {
        const Rect whole = Rect::At({}, original.GetSize());
        const Document result = Filtered(original, EveryStage());
        const int length = strips == Strips::Columns ? whole.right : whole.bottom;
        for (int start = 0; start < length; start += kFullTileSize) {
            SCOPED_TRACE(testing::Message() << "the strip at " << start);
            const Rect middle = CutStrip(whole, strips, start, start + kFullTileSize);
            const Rect crop = CutStrip(whole, strips, start - kFullTileSize, start + 2 * kFullTileSize);
            const Document part = Filtered(Crop(original, crop), EveryStage());
            EXPECT_TRUE(Crop(result, middle) == Crop(part, middle.Moved({-crop.left, -crop.top})));

            for (int y = middle.top; y < middle.bottom; y += kFullTileSize) {
                for (int x = middle.left; x < middle.right; x += kFullTileSize) {
                    const Rect tile = Intersection(Rect::At({x, y}, {kFullTileSize, kFullTileSize}), whole);
                    EXPECT_GT(MaxDifference(original.colors[0], result.colors[0], tile), 0)
                        << "the tile at " << x << "," << y << " is as it was";
                }
            }
        }
    }
};

// The filter record's rectangles are 16 bits wide.
TEST_F(LargePicture, DISABLED_AtTheWidestRendersLikeItsStrips) {
    ExpectRenderedLikeItsStrips(MakeSkin({32767, 700}), Strips::Columns);
}

TEST_F(LargePicture, DISABLED_OfTwoHundredMegapixelsRendersLikeItsStrips) {
    ExpectRenderedLikeItsStrips(MakeSkin({20000, 10000}, 16), Strips::Rows);
}

}  // namespace
}  // namespace vx::test
