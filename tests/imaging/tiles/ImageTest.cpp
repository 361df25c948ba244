/*
 * Covers how a picture is cut into tiles, how single pixels and the selection are looked up, and
 * how the provider keeps and reduces cached copies. Most pictures store each pixel's own
 * coordinates as its colour, so a wrong offset shows up as a wrong value. The provider counts its
 * reads, which tells whether tiles came from the cache or from the source.
 */
#include "imaging/tiles/Image.h"

#include <gtest/gtest.h>

#include "imaging/tiles/Subsample.h"
#include "support/MemoryImageProvider.h"

namespace vx::test {
namespace {

// Each pixel tells where it is.
Picture Coordinates(Size size, bool sixteenBit = false) {
    // In 16 bits the coordinate sits in the high byte, so reading the picture at 8 bits gives the
    // same numbers as the 8-bit one.
    const int unit = sixteenBit ? 256 : 1;
    return Picture::Generate(
        size,
        [&](int x, int y) {
            return std::array{x * unit, y * unit, 7 * unit};
        },
        sixteenBit);
}

TEST(Image, ARemainderBelowAQuarterTileJoinsTheLastTile) {
    CMemoryImageProvider source({});
    const struct {
        int side;
        float scale;
        std::vector<int> cores;
    } cases[] = {
        {1, 1, {1}},           {600, 1, {600}},          {749, 1, {749}}, {750, 1, {600, 150}},
        {1300, 1, {600, 700}}, {1501, 0.5f, {600, 150}}, {0, 1, {}},      {7, 0.125f, {}},
    };
    // The other side is 8, too short for a second tile, so each list runs along one axis. A
    // quarter of 600 is 150: 749 leaves 149 and stays whole, 750 is split. Scaled sides are cut:
    // 1501 at a half is 750, and 7 at an eighth is 0, which gives no tiles.
    for (const auto& c : cases) {
        const CImage wide(source, {{c.side, 8}, 600, 92, c.scale});
        const CImage tall(source, {{8, c.side}, 600, 92, c.scale});
        std::vector<int> widths, heights;
        for (const CImageTile& tile : wide.GetTiles()) widths.push_back(tile.GetRect().Width());
        for (const CImageTile& tile : tall.GetTiles()) heights.push_back(tile.GetRect().Height());
        EXPECT_EQ(widths, c.cores) << c.side;
        EXPECT_EQ(heights, c.cores) << c.side;
    }
}

TEST(Image, TilesRunRowByRowWithBordersCutAtThePicture) {
    CMemoryImageProvider source({});
    const CImage image(source, {{1900, 800}, 600, 92});
    // The width splits into 600, 600 and 700, because the remainder of 100 joins the last tile;
    // the height splits into 600 and 200.
    ASSERT_EQ(image.GetTileCount(), 6);
    EXPECT_EQ(image.GetTiles()[0].GetPaddedRect(), (Rect{0, 0, 692, 692}));
    EXPECT_EQ(image.GetTiles()[1].GetPaddedRect(), (Rect{508, 0, 1292, 692}));
    EXPECT_EQ(image.GetTiles()[5].GetPaddedRect(), (Rect{1108, 508, 1900, 800}));
    // Tile 5 has its core at (1200, 600) and its planes start at (1108, 508), hence the offset of
    // 92. Right and bottom have no border, as the picture ends there.
    EXPECT_EQ(image.GetTiles()[5].GetCoreInPlanes(), (Rect{92, 92, 792, 292}));
    EXPECT_EQ(image.GetMaxTileSize(), (Size{792, 692}));
}

TEST(Image, PixelColorAnswersTheEdgesWithTheNearestPixel) {
    // Red is the lowest byte, so (3, 5) reads 0x070503. A coordinate equal to the width or height
    // still answers with the last column or row, 29 or 19; one step further, or below zero, gives
    // 0.
    const struct {
        Point at;
        std::uint32_t color;
    } cases[] = {
        {{3, 5}, 0x070503},   {{16, 9}, 0x070910}, {{30, 4}, 0x07041D}, {{4, 20}, 0x071304},
        {{30, 20}, 0x07131D}, {{31, 4}, 0},        {{-1, 4}, 0},
    };
    for (const bool sixteenBit : {false, true}) {
        CMemoryImageProvider source(Coordinates({30, 20}, sixteenBit));
        CImage image(source, {source.GetSize(), 16, 2});
        for (const auto& c : cases) EXPECT_EQ(image.GetPixelColor(c.at), c.color) << c.at.x << "," << c.at.y;
    }
}

TEST(Image, SelectionCenterCountsOnlyFullySelectedPixels) {
    CMemoryImageProvider source(Coordinates({40, 20}));
    const auto center = [&](float scale) {
        return CImage(source, {source.GetSize(), 8, 2, scale}).GetSelectionCenter();
    };
    EXPECT_EQ(center(1), (Point{20, 10}));

    // A selection without one full 255 counts as none, and the centre of the picture is returned.
    source.input.selection.assign(40 * 20, 254);
    EXPECT_EQ(center(1), (Point{20, 10}));

    source.input.selection[source.input.IndexOf(24, 2)] = 255;
    source.input.selection[source.input.IndexOf(36, 6)] = 255;
    EXPECT_EQ(center(1), (Point{30, 4}));
    // The answer stays in full-size coordinates although the image is half the size.
    EXPECT_EQ(center(0.5f), (Point{30, 4}));
}

TEST(ImageCache, ALayoutIsReadOnceAndItsTilesAreHandedOutAsCopies) {
    CMemoryImageProvider source(Coordinates({32, 16}, true));
    const ImageLayout layout{source.GetSize(), 16, 2, 1, true};
    ASSERT_TRUE(source.MakeImageAvailable(layout));
    ASSERT_TRUE(source.MakeImageAvailable(layout));

    CImage image(source, layout);
    CImageTile& tile = image.GetTiles()[1];
    ASSERT_TRUE(tile.Load());
    // Spoils the tile's planes; the second load must bring back 14, the left edge of tile 1 with
    // its border of 2. If the cache had handed out its own memory, the zeros would return.
    tile.GetColorPlanes<std::uint8_t>()[0].Fill(0);
    ASSERT_TRUE(tile.Load());
    EXPECT_EQ(tile.GetColorPlanes<std::uint8_t>()[0].At(0, 0), 14);
    // Two tiles, one read each; the second request for the layout and both loads added none.
    EXPECT_EQ(source.reads, 2);

    // The other depth is neither served nor derived from this copy.
    ASSERT_TRUE(source.MakeImageAvailable({source.GetSize(), 16, 2, 0.5f, false}));
    EXPECT_EQ(source.reads, 3);

    source.ReleaseCachedTiles();
    ASSERT_TRUE(tile.Load());
    // With the cache gone, a load goes to the source again.
    EXPECT_EQ(source.reads, 4);
}

TEST(ImageCache, AFailedReadLeavesNothingBehind) {
    CMemoryImageProvider source(Coordinates({64, 16}));
    const ImageLayout layout{source.GetSize(), 16, 2};
    // Counts from the provider's first read, so the second attempt, reads 4 to 7, runs through.
    source.failingRead = 3;
    EXPECT_FALSE(source.MakeImageAvailable(layout));
    EXPECT_EQ(source.reads, 3);
    EXPECT_TRUE(source.MakeImageAvailable(layout));
    // All four tiles are read again, including the two that had succeeded before the failure.
    EXPECT_EQ(source.reads, 3 + 4);
}

template <typename Sample>
void ExpectReducedSamples(float scale, int step) {
    // Neither side is a multiple of the steps used, so blocks are cut short at the right and
    // bottom.
    Picture picture = Coordinates({103, 59}, sizeof(Sample) == 2);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.selection.push_back(static_cast<std::uint8_t>(i));
        picture.transparency.push_back(static_cast<std::uint8_t>(i * 7));
    }
    CMemoryImageProvider source(picture);
    // The full-size copy has other tiles and borders than the reduced layout, so a reduced tile
    // has to gather its samples across several cached ones.
    ASSERT_TRUE(source.MakeImageAvailable({picture.size, 16, 1}));
    const int reads = source.reads;

    CImage reduced(source, {picture.size, 8, 3, scale});
    ASSERT_TRUE(source.MakeImageAvailable(reduced.GetLayout()));
    for (CImageTile& tile : reduced.GetTiles()) {
        ASSERT_TRUE(tile.Load());
        const Rect& padded = tile.GetPaddedRect();
        const auto [red, green, blue] = tile.GetColorPlanes<Sample>();
        for (int y = 0; y < padded.Height(); ++y) {
            for (int x = 0; x < padded.Width(); ++x) {
                // Takes the middle of the block and stays inside the picture. At 0.38 there are 39
                // columns with a step of 3, so the last one would look at 38 x 3 + 1 = 115 and
                // gets column 102.
                const std::size_t at = picture.IndexOf(std::min((padded.left + x) * step + step / 2, 102),
                                                       std::min((padded.top + y) * step + step / 2, 58));
                ASSERT_EQ((std::array<int, 3>{red.At(x, y), green.At(x, y), blue.At(x, y)}),
                          picture.pixels[at]);
                ASSERT_EQ(tile.GetSelectionMask().At(x, y), picture.selection[at]);
                ASSERT_EQ(tile.GetTransparency().At(x, y), picture.transparency[at]);
            }
        }
    }
    // The whole reduced image, borders included, came from the cached copy.
    EXPECT_EQ(source.reads, reads);
}

TEST(ImageCache, AReducedPixelIsTheMiddleOfItsBlock) {
    ExpectReducedSamples<std::uint8_t>(0.5f, 2);
    ExpectReducedSamples<std::uint8_t>(0.125f, 8);
    ExpectReducedSamples<std::uint8_t>(0.38f, 3);  // the step rounds up and overshoots the picture
    ExpectReducedSamples<std::uint16_t>(0.25f, 4);
}

// Worked by hand: a block cut short by an edge is the mean of what it has, and halves go up.
TEST(AverageBlocks, EachSampleIsTheMeanOfItsBlockAndEdgeBlocksOfWhatTheyHave) {
    TPlane<std::uint8_t> source({5, 3});
    const std::uint8_t samples[3][5] = {{0, 1, 2, 3, 255}, {4, 5, 6, 7, 254}, {8, 9, 10, 12, 0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) source.View().At(x, y) = samples[y][x];
    const struct {
        int factor;
        Size size;
        std::vector<int> expected;  // row by row
    } cases[] = {
        {1, {5, 3}, {0, 1, 2, 3, 255, 4, 5, 6, 7, 254, 8, 9, 10, 12, 0}},
        {2, {3, 2}, {3, 5, 255, 9, 11, 0}},  // 10 / 4 = 2.5 goes up; (255 + 254) / 2 = 254.5 too
        {4, {2, 1}, {6, 170}},               // 67 / 12 = 5.6; 509 / 3 = 169.7
        {8, {1, 1}, {38}},                   // 576 / 15 = 38.4: one block, larger than the plane
    };
    for (const auto& c : cases) {
        // The size rounds up, so a block cut short still gets its sample: 5 x 3 by 2 is 3 x 2.
        TPlane<std::uint8_t> target(ReducedSize(source.GetSize(), c.factor));
        ASSERT_EQ(target.GetSize(), c.size) << c.factor;
        AverageBlocks(source.View(), c.factor, target.View());
        std::vector<int> got;
        for (int y = 0; y < c.size.height; ++y)
            for (int x = 0; x < c.size.width; ++x) got.push_back(target.View().At(x, y));
        EXPECT_EQ(got, c.expected) << "by " << c.factor;
    }
}

TEST(ImageCache, ReducesFromTheFullSizeCopyElseFromALargerOneElseFromTheSource) {
    CMemoryImageProvider source(Coordinates({32, 32}));
    // Tiles of 32 cover the whole picture at every scale, so one read is one image.
    const ImageLayout full{source.GetSize(), 32}, half{source.GetSize(), 32, 0, 0.5f},
        quarter{source.GetSize(), 32, 0, 0.25f};
    const auto firstColumn = [&] {
        // Without this, the quarter-size copy of the previous call would be served and the choice
        // of its origin never tested.
        source.DropCachedImage(quarter);
        EXPECT_TRUE(source.MakeImageAvailable(quarter));
        return CImage(source, quarter).GetPixelColor({0, 0}) & 0xFF;
    };
    ASSERT_TRUE(source.MakeImageAvailable(full));
    ASSERT_TRUE(source.MakeImageAvailable(half));

    // From the full size, the middle of the first block of four is column 2.
    EXPECT_EQ(firstColumn(), 2u);
    source.DropCachedImage(full);
    EXPECT_EQ(firstColumn(), 3u);  // the second of the half-size columns 1, 3, 5...
    EXPECT_EQ(source.reads, 1);
    source.DropCachedImage(half);
    // Only the read matters here: with both larger copies dropped, the source has to be asked once
    // more.
    firstColumn();
    EXPECT_EQ(source.reads, 2);
}

}  // namespace
}  // namespace vx::test
