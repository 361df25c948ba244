#pragma once

#include "imaging/tiles/ImageLayout.h"
#include "platform/Geometry.h"

namespace vx {

class CImageTile;
class ControlDraw;  // opaque on this floor: it is only handed through to the provider

// Where a tile is to be drawn.
struct TilePlacement {
    float x = 0;  // of the padded rectangle's top-left corner
    float y = 0;
    float zoomPercent = 100;
    int reduction = 1;  // of a bitmap that is made now: see CTileBitmap
};

// The source of an image's pixels, and the place where filtered ones go. Host's thread only.
// A source that fails or is cancelled answers false; lack of memory is thrown.
class CImageDataProvider {
public:
    virtual ~CImageDataProvider() = default;

    // The size of the picture.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    Size GetSize() const { return {GetWidth(), GetHeight()}; }

    // Whether WriteTile can turn a tile's skin mask into the layer's transparency.
    virtual bool CanWriteTransparency() const = 0;

    // True for good once a read or a write has failed or was cancelled.
    virtual bool HasFailed() const = 0;

    // Keeps a copy of the picture in this layout, from which tiles are loaded from then on. False when the
    // source failed.
    [[nodiscard]] virtual bool MakeImageAvailable(const ImageLayout& layout) = 0;
    // The same for the colours of a much reduced 8-bit layout, without a copy of the whole picture to derive
    // them from: only the rows that it samples are read.
    [[nodiscard]] virtual bool MakeSampleAvailable(const ImageLayout& layout) = 0;
    // Frees the copy in this layout, if there is one.
    virtual void DropCachedImage(const ImageLayout& layout) = 0;
    // Frees every copy.
    virtual void ReleaseCachedTiles() = 0;

    // Gives planes to a tile that has none. Called through CImageTile::Load.
    [[nodiscard]] virtual bool LoadTile(CImageTile& tile) = 0;

    // Writes the core of a filtered tile back. May spoil the planes: the caller unloads them afterwards.
    [[nodiscard]] virtual bool WriteTile(CImageTile& tile) = 0;

    // Draws the tile from its screen bitmap and returns the rectangle covered. Without a bitmap, or with
    // `rebuild`, one is made first at the placement's reduction from the colour planes, which are loaded if
    // need be and then freed.
    virtual Rect DrawTile(ControlDraw& target, CImageTile& tile, const TilePlacement& placement,
                          bool rebuild) = 0;
    // Turns a filtered tile's colour planes into its next bitmap, the same that DrawTile would make from
    // them at this reduction, and frees them. Where it cannot, the planes stay for DrawTile. Outside a
    // paint, so that the paint that shows a frame need not wait for it.
    virtual void PrepareNextBitmap(CImageTile&, int /*reduction*/) {}
};

}  // namespace vx
