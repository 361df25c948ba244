/*
 * Cuts the scaled picture into a grid of tiles and answers questions about its pixels. The
 * constructor lays out core rectangles that meet without overlapping and pads each by the border,
 * within the picture. The pixel and selection queries convert between full-size and scaled
 * coordinates and load tiles on the way, so they must cope with a load that fails.
 */
#include "imaging/tiles/Image.h"

#include <algorithm>

namespace vx {
namespace {

constexpr std::uint8_t kFullySelected = 255;

// Where the tile that begins at `start` ends. A remainder of less than a quarter tile joins it.
int TileEnd(int start, int tileSize, int extent) {
    // Tiles of 256 over 600 end at 256, 512 and 600; over 560 the remainder of 48 is below 64, so
    // the second ends at 560. A negative remainder also ends at the extent.
    return extent - start - tileSize < tileSize / 4 ? extent : start + tileSize;
}

bool EnsureLoaded(CImageTile& tile) {
    return tile.HasColor() || tile.Load();
}

template <typename Sample>
std::uint32_t PackHighBytes(const TColorPlanes<Sample>& planes, Point at) {
    const auto byte = [&](int channel) -> std::uint32_t {
        // Keeps the high byte of 16-bit samples, 0x12 of 0x1234; 8-bit ones shift by 0.
        return planes[channel].At(at.x, at.y) >> 8 * (sizeof(Sample) - 1);
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16;
}

}  // namespace

CImage::CImage(CImageDataProvider& provider, const ImageLayout& layout)
    : m_provider(provider), m_layout(layout) {
    const Rect bounds = Rect::At({}, layout.GetScaledSize());
    if (bounds.IsEmpty()) return;
    // With a tile size of 0 the loops below would never advance.
    assert(layout.tileSize > 0);

    Rect core;
    for (core.top = 0; core.top < bounds.bottom; core.top = core.bottom) {
        core.bottom = TileEnd(core.top, layout.tileSize, bounds.bottom);
        for (core.left = 0; core.left < bounds.right; core.left = core.right) {
            core.right = TileEnd(core.left, layout.tileSize, bounds.right);
            const Rect padded = Intersection(core.Inflated(layout.border, layout.border), bounds);
            // The count before the insertion is the tile's position in m_tiles, which lets the
            // same tile be found in another image of equal layout.
            m_tiles.emplace_back(*this, GetTileCount(), core, padded);
        }
    }
}

Size CImage::GetMaxTileSize() const {
    Size largest;
    for (const CImageTile& tile : m_tiles) {
        largest.width = std::max(largest.width, tile.GetPaddedRect().Width());
        largest.height = std::max(largest.height, tile.GetPaddedRect().Height());
    }
    return largest;
}

void CImage::DropBitmaps() {
    for (CImageTile& tile : m_tiles) tile.DropBitmap();
}

std::uint32_t CImage::GetPixelColor(Point point) {
    const Point scaled{static_cast<int>(GetScale() * static_cast<float>(point.x)),
                       static_cast<int>(GetScale() * static_cast<float>(point.y))};
    const auto tile = std::ranges::find_if(
        m_tiles, [&](const CImageTile& candidate) { return candidate.GetRect().Touches(scaled); });
    if (tile == m_tiles.end() || !EnsureLoaded(*tile)) return 0;

    const Rect& padded = tile->GetPaddedRect();
    // On the right edge of a picture 100 wide, at scale 1, x = 100 lies past the last pixel and
    // becomes 99.
    const Point nearest{std::min(scaled.x, padded.right - 1), std::min(scaled.y, padded.bottom - 1)};
    const Point at = nearest - padded.TopLeft();
    return tile->IsSixteenBit() ? PackHighBytes(tile->GetColorPlanes<std::uint16_t>(), at)
                                : PackHighBytes(tile->GetColorPlanes<std::uint8_t>(), at);
}

Point CImage::GetSelectionCenter() {
    const auto unscale = [&](int value) { return static_cast<int>(static_cast<float>(value) / GetScale()); };

    // Inside out to begin with, so that without a selected pixel the centre is the picture's.
    Rect selected{GetWidth(), GetHeight(), 0, 0};
    for (CImageTile& tile : m_tiles) {
        // A failed load ends the search; the centre then comes from the tiles seen so far.
        if (!EnsureLoaded(tile)) break;
        const auto mask = tile.GetSelectionMask();
        for (int y = 0; y < mask.Height(); ++y) {
            for (int x = 0; x < mask.Width(); ++x) {
                if (mask.At(x, y) != kFullySelected) continue;
                const Point scaled = tile.GetPaddedRect().TopLeft() + Point{x, y};
                selected = Union(selected, Rect::At({unscale(scaled.x), unscale(scaled.y)}, {}));
            }
        }
    }
    return selected.Center();
}

}  // namespace vx
