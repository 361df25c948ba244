#include "devhost/DisplayPixels.h"
#include "host/ImagePSDataProvider.h"
#include "support/HostDocuments.h"
#include "support/Hosted.h"
#include "toolkit/draw/SelectedObject.h"
#include "toolkit/draw/WinControlDC.h"

namespace vx::test {
namespace {

TEST(TileDisplay, DrawsThroughTheHostOnceAndThenFromTheBitmap) {
    const Size size{40, 20};
    devhost::Document document = devhost::Document::Blank(devhost::ColorModel::Rgb, size, 16);
    for (int i = 0; i < 3; ++i) document.colors[i] = MakeNoise(size, 16, i + 1);
    constexpr COLORREF kMarker = RGB(10, 20, 30);
    for (int i = 0; i < 3; ++i) document.colors[i].Set(25, 7, 10 * (i + 1) * 128);
    for (int i = 0; i < 3; ++i) document.colors[i].Set(30, 15, 10 * (i + 1) * 128);
    document.Select({0, 0, 40, 10});

    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    WinControlDC screen(dc.get());
    const UniqueBitmap pixels = screen.CreateDibSection24({200, 100});
    const CSelectedObject selected(dc.get(), pixels.get());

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
                  EXPECT_EQ(GetPixel(dc.get(), 25, 7), kMarker);
                  EXPECT_NE(GetPixel(dc.get(), 30, 15), kMarker) << "not selected";
                  EXPECT_NE(GetPixel(dc.get(), 23, 15), GetPixel(dc.get(), 24, 15))
                      << "the chequerboard is aligned with the picture, not with the tile";
                  EXPECT_EQ(GetPixel(dc.get(), 19, 7), RGB(0, 0, 0)) << "the left border is not drawn";
                  EXPECT_FALSE(tile.HasColor());

                  EXPECT_EQ(provider.DrawTile(screen, tile, {100, 50, 200}, false), (Rect{108, 50, 148, 90}));
                  EXPECT_EQ(GetPixel(dc.get(), 100 + 2 * 9, 50 + 2 * 7), kMarker);
                  EXPECT_EQ(displayCalls, 2);

                  provider.DrawTile(screen, tile, {}, true);
                  EXPECT_EQ(displayCalls, 3);
                  return abi::kNoError;
              });
}

}  // namespace
}  // namespace vx::test
