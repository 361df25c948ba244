/*
 * Keeps finished images in a list, newest first, and serves tiles from them, turning to ReadTile
 * when none has the layout. An image is filled outside the list and spliced to the front once
 * complete, so a failure leaves the cache as it was. Filling prefers a larger cached copy to the
 * source.
 */
#include "imaging/tiles/ImageCacheableDataProvider.h"

#include <algorithm>

#include "imaging/tiles/Subsample.h"

namespace vx {

bool CImageCacheableDataProvider::MakeImageAvailable(const ImageLayout& layout) {
    if (FindCached(layout)) return true;

    std::list<CImage> entry;  // joins the cache only when it is complete
    if (!Fill(entry.emplace_back(*this, layout))) return false;
    // Splicing moves the list node, not the image, which cannot be copied and to which its tiles
    // point back.
    m_cache.splice(m_cache.begin(), entry);
    return true;
}

bool CImageCacheableDataProvider::MakeSampleAvailable(const ImageLayout& layout) {
    std::list<CImage> entry;
    // The cache is not searched first: a second sample of the same layout goes in front of the
    // older one, and FindCached meets it first.
    if (!FillFromRows(entry.emplace_back(*this, layout), [&](CImageTile& row) { return ReadTile(row); }))
        return false;
    m_cache.splice(m_cache.begin(), entry);
    return true;
}

void CImageCacheableDataProvider::DropCachedImage(const ImageLayout& layout) {
    m_cache.remove_if([&](const CImage& image) { return image.GetLayout() == layout; });
}

void CImageCacheableDataProvider::ReleaseCachedTiles() {
    m_cache.clear();
}

bool CImageCacheableDataProvider::LoadTile(CImageTile& tile) {
    const CImage* cached = FindCached(tile.GetOwner().GetLayout());
    if (!cached) return ReadTile(tile);
    // Equal layouts are cut into equal tiles, so the index finds the same area.
    tile.CopyPlanesFrom(cached->GetTiles()[tile.GetIndex()]);
    return true;
}

const CImage* CImageCacheableDataProvider::FindCached(const ImageLayout& layout) const {
    const auto found = std::ranges::find(m_cache, layout, &CImage::GetLayout);
    return found == m_cache.end() ? nullptr : &*found;
}

// The full-size copy if there is one, else the newest that is larger.
const CImage* CImageCacheableDataProvider::FindLargerCopy(const ImageLayout& layout) const {
    const CImage* newest = nullptr;
    for (const CImage& image : m_cache) {
        if (image.GetLayout().eightBitOnly != layout.eightBitOnly) continue;
        if (image.GetScale() <= layout.scale || image.GetTiles().empty()) continue;
        if (image.GetScale() == 1) return &image;
        // With scales 0.5 and 0.75 in the list, in this order, a request for 0.25 gets 0.5.
        if (!newest) newest = &image;
    }
    return newest;
}

bool CImageCacheableDataProvider::Fill(CImage& image) {
    if (const CImage* larger = FindLargerCopy(image.GetLayout())) {
        FillFromImage(image, *larger);
        return true;
    }
    // Stops at the first tile that fails; an image without tiles counts as filled.
    return std::ranges::all_of(image.GetTiles(), [&](CImageTile& tile) { return ReadTile(tile); });
}

}  // namespace vx
