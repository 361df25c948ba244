/*
 * Feeds the tile pipeline from arrays in memory and collects what it writes, so that a test can
 * compare pictures pixel by pixel. Reading fills a tile's planes out to its padded rectangle, at
 * the tile's scale and depth. Writing takes back only the core rectangle. The two directions use
 * separate pictures, so a tile that is read late does not see the result of one written earlier.
 * Both count their calls and can be made to fail at a chosen one.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "imaging/tiles/ImageCacheableDataProvider.h"
#include "platform/Rounding.h"

namespace vx::test {

// A picture held in plain arrays, row after row.
struct Picture {
    Size size;
    bool sixteenBit = false;
    std::vector<std::array<int, 3>> pixels;  // 0..255, or 0..65535 at sixteen bits
    std::vector<std::uint8_t> selection;     // empty: none
    std::vector<std::uint8_t> transparency;  // empty: none

    // `colorAt(x, y)` gives red, green and blue.
    template <typename ColorAt>
    static Picture Generate(Size size, ColorAt colorAt, bool sixteenBit = false) {
        Picture picture{size, sixteenBit, {}, {}, {}};
        // Rows outside, columns inside: this is the order that IndexOf expects, and a `colorAt`
        // that draws random numbers depends on it too.
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) picture.pixels.push_back(colorAt(x, y));
        return picture;
    }

    // The cast comes first, so the product is formed in std::size_t and not in int. In a picture
    // 10 wide, (3, 2) is at 2 * 10 + 3 = 23. The caller keeps x and y inside the picture.
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * size.width + x; }
    const std::array<int, 3>& At(int x, int y) const { return pixels[IndexOf(x, y)]; }

    friend bool operator==(const Picture&, const Picture&) = default;
};

// Reads tiles from `input` and writes them to `output`, which starts as its copy.
class CMemoryImageProvider : public CImageCacheableDataProvider {
public:
    explicit CMemoryImageProvider(Picture picture) : input(std::move(picture)), output(input) {}

    // Stays ahead of `output`, which the constructor copies from it: members are initialized in
    // the order of their declaration.
    Picture input;
    Picture output;
    bool canWriteTransparency = false;
    // Zero matches no call, because the counters are raised before they are compared.
    int failingRead = 0;  // the read or write that fails, counted from 1
    int failingWrite = 0;
    int reads = 0;
    int writes = 0;

    int GetWidth() const override { return input.size.width; }
    int GetHeight() const override { return input.size.height; }
    bool CanWriteTransparency() const override { return canWriteTransparency; }
    bool HasFailed() const override { return m_failed; }

    bool WriteTile(CImageTile& tile) override {
        // Comes before any pixel is stored, so a failing write is counted but leaves `output` as
        // it was.
        if (++writes == failingWrite) return Fail();
        if (tile.IsSixteenBit())
            WriteColor<std::uint16_t>(tile);
        else
            WriteColor<std::uint8_t>(tile);
        if (canWriteTransparency && !tile.GetSkinMask().IsEmpty()) WriteTransparency(tile);
        return true;
    }

    Rect DrawTile(ControlDraw&, CImageTile&, const TilePlacement&, bool) override { return {}; }

protected:
    bool ReadTile(CImageTile& tile) override {
        if (++reads == failingRead) return Fail();
        // Sixteen-bit planes need both a picture that has them and a layout that allows them.
        // Otherwise a sixteen-bit picture loses its low byte: 51200 >> 8 is 200.
        if (input.sixteenBit && !tile.GetOwner().GetLayout().eightBitOnly)
            ReadColor<std::uint16_t>(tile, 0);
        else
            ReadColor<std::uint8_t>(tile, input.sixteenBit ? 8 : 0);
        if (!input.selection.empty())
            ReadPlane(tile, tile.AllocateSelectionMask(), [&](auto at) { return input.selection[at]; });
        if (!input.transparency.empty())
            ReadPlane(tile, tile.AllocateTransparency(), [&](auto at) { return input.transparency[at]; });
        return true;
    }

private:
    bool Fail() {
        m_failed = true;
        return false;
    }

    template <typename Sample, typename SampleAt>
    void ReadPlane(const CImageTile& tile, TPlaneView<Sample> plane, SampleAt sampleAt) const {
        // Takes every step-th pixel without averaging. At a scale of 0.25 the step is 4, so plane
        // column 3 of a padded rectangle that starts at 10 reads picture column 13 * 4 = 52. Past
        // the right and bottom edges the last column and row repeat.
        const int step = RoundToInt(1 / tile.GetOwner().GetScale());
        const Rect& padded = tile.GetPaddedRect();
        for (int y = 0; y < plane.Height(); ++y)
            for (int x = 0; x < plane.Width(); ++x)
                plane.At(x, y) = static_cast<Sample>(
                    sampleAt(input.IndexOf(std::min((padded.left + x) * step, GetWidth() - 1),
                                           std::min((padded.top + y) * step, GetHeight() - 1))));
    }

    template <typename Sample>
    void ReadColor(CImageTile& tile, int shift) const {
        const auto planes = tile.AllocateColor<Sample>();
        for (int channel = 0; channel < 3; ++channel)
            ReadPlane(tile, planes[channel], [&](auto at) { return input.pixels[at][channel] >> shift; });
    }

    // Calls `visit(index in the picture, x in the planes, y in the planes)`.
    template <typename Visit>
    void ForEachCorePixel(const CImageTile& tile, Visit visit) const {
        // The planes begin at the padded rectangle: if that starts at 84 and the core at 100, the
        // first core pixel is in plane column 16.
        const Rect& core = tile.GetRect();
        const Rect& padded = tile.GetPaddedRect();
        for (int y = core.top; y < core.bottom; ++y)
            for (int x = core.left; x < core.right; ++x)
                visit(output.IndexOf(x, y), x - padded.left, y - padded.top);
    }

    template <typename Sample>
    void WriteColor(const CImageTile& tile) {
        const auto planes = tile.GetColorPlanes<Sample>();
        ForEachCorePixel(tile, [&](std::size_t at, int x, int y) {
            output.pixels[at] = {planes[0].At(x, y), planes[1].At(x, y), planes[2].At(x, y)};
        });
    }

    void WriteTransparency(const CImageTile& tile) {
        // Only a plane that is still missing is filled, with 255, so that the minimum below then
        // takes the mask's value as it is.
        output.transparency.resize(output.pixels.size(), 255);
        ForEachCorePixel(tile, [&](std::size_t at, int x, int y) {
            // The mask can lower a value but not raise it: 100 under a mask of 180 stays 100,
            // while 255 becomes 180.
            output.transparency[at] = std::min(output.transparency[at], tile.GetSkinMask().At(x, y));
        });
    }

    // Nothing in this class clears it, so one failure marks the provider for good.
    bool m_failed = false;
};

}  // namespace vx::test
