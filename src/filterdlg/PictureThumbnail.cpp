/*
 * Keeps the provider's picture as a reduced, tiled image and paints it in the middle of the
 * control. GetImage works out the layout anew on each call and rebuilds the image only when that
 * layout has changed, so a resize needs no handling of its own. DropBitmaps leaves the image and
 * its layout in place.
 */
#include "filterdlg/PictureThumbnail.h"

#include "imaging/tiles/ImageDataProvider.h"
#include "platform/Boundary.h"

namespace vx {
namespace {

constexpr int kPreferredSide = 220;
constexpr int kTileBorder = 32;

}  // namespace

CPictureThumbnail::CPictureThumbnail(CGenericControl* parent, CImageDataProvider& provider)
    : CGenericButton(parent), m_provider(provider) {
    SetPreferredSize(kPreferredSide, kPreferredSide);
}

ThumbnailFit CPictureThumbnail::GetFit() const {
    return FitThumbnail(GetRect().GetSize(), m_provider.GetSize());
}

CImage& CPictureThumbnail::GetImage() {
    const ImageLayout layout{.size = m_provider.GetSize(),
                             .tileSize = kFullTileSize,
                             .border = kTileBorder,
                             .scale = GetFit().scale,
                             .eightBitOnly = true};
    if (!m_image || m_image->GetLayout() != layout) {
        // This ends the life of the previous image, so a tile taken from GetImage must not be kept
        // across a later call.
        m_image.emplace(m_provider, layout);
        // Without the cached copy, the tile is read from the source.
        GuardBoundary("caching a thumbnail", [&] { (void)m_provider.MakeImageAvailable(layout); });
    }
    return *m_image;
}

void CPictureThumbnail::DropBitmaps() {
    if (m_image) m_image->DropBitmaps();
}

void CPictureThumbnail::DrawPicture(ControlDraw& dc, Color background) {
    dc.FillRect(GetClientRect(), background);
    for (CImageTile& tile : GetImage().GetTiles()) {
        // Tile positions are relative to the reduced picture; the fit's corner moves them to its
        // place in the box.
        const Point at = GetFit().rect.TopLeft() + tile.GetPaddedRect().TopLeft();
        m_provider.DrawTile(dc, tile, {static_cast<float>(at.x), static_cast<float>(at.y)}, false);
    }
}

void CPictureThumbnail::DrawBorder(ControlDraw& dc) {
    dc.DrawBoxFrame(GetClientRect(), true, BoxRelief::Raised, GetBackgroundColor(dc));
}

}  // namespace vx
