/*
 * Prepares the picture at full, half and quarter size, plus a quick image at an eighth, and tries
 * to cache each layout. Whether full size could be cached with room to spare sets the zoom limit;
 * the zoom then selects the level to work on. SampleColor averages pixels of whichever image it is
 * handed.
 */
#include "filterdlg/preview/PreviewLevels.h"

#include <cstddef>
#include <new>

#include "filterdlg/preview/Zoom.h"
#include "imaging/tiles/ImageDataProvider.h"
#include "platform/Boundary.h"

namespace vx {
namespace {

constexpr int kSampleRadius = 3;

// Equal reductions let a tile cover the same part of the picture at every level. The quick image
// halves its tiles at an eighth of the size, so each covers four times the length and fewer are
// needed.
ImageLayout MakeLayout(const CImageDataProvider& source, int reduction, int tileReduction) {
    return {.size = source.GetSize(),
            .tileSize = kFullTileSize / tileReduction,
            .border = kFullTileBorder / tileReduction,
            .scale = 1 / static_cast<float>(reduction),
            .eightBitOnly = true};
}

PreviewLevel MakeLevel(CImageDataProvider& source, int reduction) {
    return {source, MakeLayout(source, reduction, reduction)};
}

bool TryToCache(const CImage& image) {
    // Stays false if the guarded call does not finish.
    bool cached = false;
    GuardBoundary("caching a level of the preview",
                  [&] { cached = image.GetDataProvider().MakeImageAvailable(image.GetLayout()); });
    return cached;
}

bool HasRoomForScreenBitmaps(const CImage& image) {
    // Tests for one block of three bytes per pixel and frees it at once; nothing is reserved. The
    // size_t factor comes first so that the product is not computed in int.
    void* probe = ::operator new (std::size_t{3} * image.GetWidth() * image.GetHeight(), std::nothrow);
    ::operator delete(probe);
    return probe != nullptr;
}

bool TryFullResolution(const CImage& image) {
    if (!TryToCache(image)) return false;
    if (HasRoomForScreenBitmaps(image)) return true;
    image.GetDataProvider().DropCachedImage(image.GetLayout());
    return false;
}

// Sampling loads tiles, and a mouse that wanders would in the end have loaded them all.
void UnloadTilesAwayFrom(CImage& image, Point point) {
    const Point scaled{static_cast<int>(static_cast<float>(point.x) * image.GetScale()),
                       static_cast<int>(static_cast<float>(point.y) * image.GetScale())};
    for (CImageTile& tile : image.GetTiles())
        if (!tile.GetPaddedRect().Touches(scaled)) tile.Unload();
}

}  // namespace

// TryFullResolution reads m_levels[0], so m_levels must be declared before m_fullResolution.
CPreviewLevels::CPreviewLevels(CImageDataProvider& source)
    : m_levels{MakeLevel(source, 1), MakeLevel(source, 2), MakeLevel(source, 4)},
      m_quick(source, MakeLayout(source, 8, 2)),
      m_fullResolution(TryFullResolution(m_levels[0].after)) {
    // A layout that is not cached is merely slower: its tiles are read from the source.
    for (const CImage* image : {&m_levels[1].after, &m_levels[2].after, &m_quick}) TryToCache(*image);
}

float CPreviewLevels::GetZoomLimit() const {
    return m_fullResolution ? kMaxZoom : m_levels[1].after.GetScalePercent();
}

PreviewLevel& CPreviewLevels::GetLevelForZoom(float zoom, bool preferReduced) {
    // Goes from the smallest level up and takes the first that need not be enlarged: zoom 20 gets
    // the quarter, 30 the half, 60 full size.
    for (std::size_t index = m_levels.size() - 1; preferReduced && index > 0; --index) {
        const CImage& image = m_levels[index].after;
        if (zoom <= image.GetScalePercent() && image.GetTileCount() > 0) return m_levels[index];
    }
    return m_levels[0];
}

std::optional<std::uint32_t> SampleColor(CImage& image, Point point) {
    const Rect picture = Rect::At({}, image.GetLayout().size);
    if (!picture.Contains(point)) return std::nullopt;
    UnloadTilesAwayFrom(image, point);

    // Normally 7 x 7 pixels, but 4 x 4 in a corner. The point lies in the picture, so the count is
    // never 0.
    const Rect area = Intersection(Rect::At(point, {1, 1}).Inflated(kSampleRadius, kSampleRadius), picture);
    std::array<std::uint32_t, 3> sums{};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t color = image.GetPixelColor({x, y});
            for (int channel = 0; channel < 3; ++channel) sums[channel] += color >> 8 * channel & 0xFF;
        }
    }
    const auto count = static_cast<std::uint32_t>(area.Width() * area.Height());
    return sums[0] / count | sums[1] / count << 8 | sums[2] / count << 16;
}

}  // namespace vx
