#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "imaging/tiles/ImageLayout.h"
#include "imaging/tiles/ImageTile.h"

namespace vx {

class CImageDataProvider;

// The picture at some scale, cut into overlapping tiles. The tiles start without pixels; the provider
// loads them on demand. The layout is fixed: for another one, make another image (std::optional::emplace).
// Cancel an image's jobs before destroying it.
class CImage {
public:
    CImage(CImageDataProvider& provider, const ImageLayout& layout);
    CImage(const CImage&) = delete;  // the tiles point back at their owner
    CImage& operator=(const CImage&) = delete;

    CImageDataProvider& GetDataProvider() const { return m_provider; }
    const ImageLayout& GetLayout() const { return m_layout; }

    // Of the full-size picture, whatever the scale.
    int GetWidth() const { return m_layout.size.width; }
    int GetHeight() const { return m_layout.size.height; }
    float GetScale() const { return m_layout.scale; }
    float GetScalePercent() const { return m_layout.scale * 100; }

    // Row by row. There are none when the picture scales to no pixels.
    std::span<CImageTile> GetTiles() { return m_tiles; }
    std::span<const CImageTile> GetTiles() const { return m_tiles; }
    int GetTileCount() const { return static_cast<int>(m_tiles.size()); }
    // The largest padded width and the largest padded height.
    Size GetMaxTileSize() const;

    // Frees the screen bitmap of every tile.
    void DropBitmaps();

    // 0x00BBGGRR at a point of the full-size picture. The right and bottom edges answer with the nearest
    // pixel; a point outside, or a source that fails, gives 0. Loads the tile if need be.
    std::uint32_t GetPixelColor(Point point);

    // The middle of what is fully selected, else of the picture, in full-size pixels. Loads the tiles if
    // need be.
    Point GetSelectionCenter();

    // For the tiles.
    CSpareColors& GetSpareColors() const { return m_spareColors; }

private:
    CImageDataProvider& m_provider;
    const ImageLayout m_layout;
    std::vector<CImageTile> m_tiles;
    mutable CSpareColors m_spareColors;
};

}  // namespace vx
