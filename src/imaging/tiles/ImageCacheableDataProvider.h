#pragma once

#include <list>

#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"

namespace vx {

// A provider that keeps whole copies of the picture. Tiles in a cached layout are copied from there, and a
// reduced layout is derived from a larger copy, so the source is read only once. Nothing is evicted.
class CImageCacheableDataProvider : public CImageDataProvider {
public:
    [[nodiscard]] bool MakeImageAvailable(const ImageLayout& layout) final;
    [[nodiscard]] bool MakeSampleAvailable(const ImageLayout& layout) final;
    void DropCachedImage(const ImageLayout& layout) final;
    void ReleaseCachedTiles() final;
    [[nodiscard]] bool LoadTile(CImageTile& tile) final;

protected:
    // Reads the padded rectangle from the source at the owner's scale and depth, allocating the colour
    // planes and whichever of selection and transparency the source has.
    [[nodiscard]] virtual bool ReadTile(CImageTile& tile) = 0;

private:
    const CImage* FindCached(const ImageLayout& layout) const;
    const CImage* FindLargerCopy(const ImageLayout& layout) const;
    bool Fill(CImage& image);

    std::list<CImage> m_cache;  // newest first
};

}  // namespace vx
