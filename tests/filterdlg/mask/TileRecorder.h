#pragma once

#include "support/MemoryImageProvider.h"

namespace vx::test {

// Keeps the colours of the last tile that it was asked to draw, and treats the tile as the host's provider
// does: it trades the planes for a screen bitmap.
class CTileRecorder : public CMemoryImageProvider {
public:
    using CMemoryImageProvider::CMemoryImageProvider;

    Rect DrawTile(ControlDraw&, CImageTile& tile, const TilePlacement& placement, bool rebuild) override {
        drawnAt = {static_cast<int>(placement.x), static_cast<int>(placement.y)};
        if ((tile.HasBitmap() && !rebuild) || !(tile.HasColor() || tile.Load())) return {};
        const auto planes = tile.GetColorPlanes<std::uint8_t>();
        drawn = Picture::Generate(tile.GetRect().GetSize(), [&](int x, int y) {
            return std::array<int, 3>{planes[0].At(x, y), planes[1].At(x, y), planes[2].At(x, y)};
        });
        tile.KeepAsBitmap(std::make_unique<CTileBitmap>());
        return {};
    }

    Picture drawn;
    Point drawnAt;
};

}  // namespace vx::test
