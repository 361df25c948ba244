#include "filterdlg/PictureThumbnail.h"

#include <algorithm>
#include <tuple>

#include "imaging/tiles/ImageDataProvider.h"

namespace vx {
namespace {

constexpr int kBoxSide = 220;
constexpr int kFrameAllowance = 4;
constexpr int kTileBorder = 32;

}  // namespace

CPictureThumbnail::CPictureThumbnail(CGenericControl* parent, CImageDataProvider& provider)
    : CGenericButton(parent), m_provider(provider) {
    SetPreferredSize(kBoxSide, kBoxSide);
}

// The image comes first, because the base paints at once.
void CPictureThumbnail::SetRect(const Rect& rect) {
    FitImage(rect.GetSize());
    CGenericButton::SetRect(rect);
}

void CPictureThumbnail::FitImage(Size box) {
    const Size picture = m_provider.GetSize();
    const bool isWide = picture.width > picture.height;
    const int room = (isWide ? box.width : box.height) - kFrameAllowance;
    if (room <= 0) return;

    const int longerSide = std::max(picture.width, picture.height);
    const int factor = std::max((longerSide + room - 1) / room, 1);
    const ImageLayout layout{.size = picture,
                             .tileSize = kFullTileSize,
                             .border = kTileBorder,
                             .scale = 1 / static_cast<float>(factor),
                             .eightBitOnly = true};
    if (m_image && m_image->GetLayout() == layout) return;
    m_image.emplace(m_provider, layout);
    std::ignore = m_provider.MakeImageAvailable(layout);  // a source that has failed leaves the box empty
}

CImageTile* CPictureThumbnail::GetTile() {
    return m_image && m_image->GetTileCount() > 0 ? &m_image->GetTiles().front() : nullptr;
}

Rect CPictureThumbnail::GetImageRect() const {
    const Size size = m_image ? m_image->GetLayout().GetScaledSize() : Size{};
    const Rect client = GetClientRect();
    const Point offset{(client.Width() - size.width) / 2, (client.Height() - size.height) / 2};
    return Rect::At(client.TopLeft() + offset, size);
}

void CPictureThumbnail::DrawPicture(ControlDraw& dc, Color background) {
    dc.FillRect(GetClientRect(), background);
    CImageTile* tile = GetTile();
    if (!tile) return;
    const Point origin = GetImageRect().TopLeft();
    m_provider.DrawTile(dc, *tile, {static_cast<float>(origin.x), static_cast<float>(origin.y)}, false);
}

void CPictureThumbnail::DrawBorder(ControlDraw& dc) {
    dc.DrawBoxFrame(GetClientRect(), true, BoxRelief::Raised, GetParent()->GetBackgroundColor(dc));
}

}  // namespace vx
