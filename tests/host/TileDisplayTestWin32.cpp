#include "devhost/DisplayPixels.h"
#include "host/ImagePSDataProvider.h"
#include "support/HostDocuments.h"
#include "support/Hosted.h"
#include "toolkit/draw/SelectedObject.h"
#include "toolkit/draw/WinControlDC.h"

namespace vx::test {
namespace {

// A bitmap of 200 x 100 to draw tiles into and read back.
struct CMemoryScreen {
    UniqueMemoryDc dc{CreateCompatibleDC(nullptr)};
    UniqueBitmap pixels = WinControlDC(dc.get()).CreateDibSection24({200, 100});
    CSelectedObject selected{dc.get(), pixels.get()};
};

TEST(TileDisplay, DrawsThroughTheHostOnceAndThenFromTheBitmap) {
    const Size size{40, 20};
    devhost::Document document = devhost::Document::Blank(devhost::ColorModel::Rgb, size, 16);
    for (int i = 0; i < 3; ++i) document.colors[i] = MakeNoise(size, 16, i + 1);
    constexpr COLORREF kMarker = RGB(10, 20, 30);
    for (int i = 0; i < 3; ++i) document.colors[i].Set(25, 7, 10 * (i + 1) * 128);
    for (int i = 0; i < 3; ++i) document.colors[i].Set(30, 15, 10 * (i + 1) * 128);
    document.Select({0, 0, 40, 10});

    const CMemoryScreen memory;
    const HDC dc = memory.dc.get();
    WinControlDC screen(dc);

    static int displayCalls;
    static abi::OSErr displayError;
    displayCalls = 0;
    RunHosted(document, {.filterRect = Rect::At({}, size)},
              [&](abi::FilterRecord& record, CHostSuites& suites) {
                  record.displayPixels = [](auto... arguments) {
                      ++displayCalls;
                      return displayError ? displayError : devhost::DisplayPixels(arguments...);
                  };
                  CImagePSDataProvider provider(&record, suites);
                  CImage image(provider, {.size = size, .tileSize = 20, .border = 4, .eightBitOnly = true});
                  CImageTile& tile = image.GetTiles()[1];  // its planes start at x = 16

                  displayError = abi::kOutOfMemory;
                  provider.DrawTile(screen, tile, {}, false);
                  EXPECT_TRUE(tile.HasColor() && !tile.HasBitmap() && !provider.HasFailed());

                  displayError = abi::kNoError;
                  EXPECT_EQ(provider.DrawTile(screen, tile, {.x = 16}, false), (Rect{20, 0, 40, 20}));
                  EXPECT_EQ(GetPixel(dc, 25, 7), kMarker);
                  EXPECT_NE(GetPixel(dc, 30, 15), kMarker) << "not selected";
                  EXPECT_NE(GetPixel(dc, 23, 15), GetPixel(dc, 24, 15))
                      << "the chequerboard is aligned with the picture, not with the tile";
                  EXPECT_EQ(GetPixel(dc, 19, 7), RGB(0, 0, 0)) << "the left border is not drawn";
                  EXPECT_FALSE(tile.HasColor());

                  EXPECT_EQ(provider.DrawTile(screen, tile, {100, 50, 200}, false), (Rect{108, 50, 148, 90}));
                  EXPECT_EQ(GetPixel(dc, 100 + 2 * 9, 50 + 2 * 7), kMarker);
                  EXPECT_EQ(displayCalls, 2);

                  provider.DrawTile(screen, tile, {}, true);
                  EXPECT_EQ(displayCalls, 3);

                  // The bitmap is drawn over when the tile is remade. When the host fails at that, the old
                  // picture must not reach the screen: the tile is left as it was before it was drawn.
                  constexpr COLORREF kUndrawn = RGB(1, 2, 3);
                  const UniqueBrush undrawn(CreateSolidBrush(kUndrawn));
                  const RECT place{130, 0, 200, 50};
                  FillRect(dc, &place, undrawn.get());
                  displayError = abi::kOutOfMemory;
                  provider.DrawTile(screen, tile, {.x = 130}, true);
                  EXPECT_EQ(displayCalls, 4);
                  EXPECT_EQ(GetPixel(dc, 130 + 9, 7), kUndrawn);
                  EXPECT_TRUE(tile.HasColor() && !tile.HasBitmap());
                  return abi::kNoError;
              });
}

// Each square of four pixels a side becomes one pixel of the bitmap, its mean, so that the host draws a
// sixteenth as many; the chequerboard then runs in the bitmap's pixels.
TEST(TileDisplay, AReducedBitmapHoldsTheMeanOfEachSquareAndCoversTheSamePlace) {
    const Size size{40, 20};
    devhost::Document document = devhost::Document::Blank(devhost::ColorModel::Rgb, size, 8);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int ripple = 2 * ((x + y) % 2);  // 0 and 2 in turn: a square's mean is 1 above the base
            document.colors[0].Set(x, y, 10 * (x / 4) + ripple);
            document.colors[1].Set(x, y, 20 * (y / 4) + ripple);
            document.colors[2].Set(x, y, 50);
        }
    }
    document.Select({0, 0, 40, 8});

    const CMemoryScreen memory;
    const HDC dc = memory.dc.get();
    WinControlDC screen(dc);

    static int hostPixels;
    hostPixels = 0;
    RunHosted(
        document, {.filterRect = Rect::At({}, size)}, [&](abi::FilterRecord& record, CHostSuites& suites) {
            record.displayPixels = [](const abi::PixelMap* map, auto... arguments) {
                hostPixels += (map->bounds.right - map->bounds.left) * (map->bounds.bottom - map->bounds.top);
                return devhost::DisplayPixels(map, arguments...);
            };
            CImagePSDataProvider provider(&record, suites);
            CImage image(provider, {.size = size, .tileSize = 20, .border = 4, .eightBitOnly = true});
            CImageTile& tile = image.GetTiles()[1];  // its core of 20 x 20 starts at x = 20, its planes at 16

            EXPECT_EQ(provider.DrawTile(screen, tile, {.x = 4, .zoomPercent = 25, .reduction = 4}, false),
                      (Rect{5, 0, 10, 5}));
            EXPECT_EQ(hostPixels, 5 * 5);
            for (int square = 0; square < 5; ++square) {
                const int red = 10 * (5 + square) + 1;
                EXPECT_EQ(GetPixel(dc, 5 + square, 0), RGB(red, 1, 50)) << square;
                EXPECT_EQ(GetPixel(dc, 5 + square, 1), RGB(red, 21, 50)) << square;
            }
            // Not selected: the chequerboard's squares are 8 of the bitmap's pixels, from the picture's
            // corner, and so white for the first three of the tile's and grey for the other two.
            EXPECT_EQ(GetPixel(dc, 7, 4), RGB(255, 255, 255));
            EXPECT_EQ(GetPixel(dc, 8, 4), RGB(204, 204, 204));

            // From the bitmap, elsewhere: the same size of place, no drawing by the host.
            EXPECT_EQ(
                provider.DrawTile(screen, tile, {.x = 4, .y = 20, .zoomPercent = 25, .reduction = 4}, false),
                (Rect{5, 20, 10, 25}));
            EXPECT_EQ(GetPixel(dc, 5 + 3, 20), RGB(81, 1, 50));
            EXPECT_EQ(hostPixels, 5 * 5);

            // At a zoom that wants a full bitmap the reduced one would look blocky: the host draws the tile
            // again, and every pixel shows as it is.
            EXPECT_EQ(provider.DrawTile(screen, tile, {.x = 16, .y = 40}, false), (Rect{20, 40, 40, 60}));
            EXPECT_EQ(hostPixels, 5 * 5 + 20 * 20);
            EXPECT_EQ(GetPixel(dc, 20 + 4 * 3 + 2, 40 + 2), RGB(80, 0, 50));
            EXPECT_EQ(GetPixel(dc, 20 + 4 * 3 + 3, 40 + 2), RGB(82, 2, 50));
            return abi::kNoError;
        });
}

}  // namespace
}  // namespace vx::test
