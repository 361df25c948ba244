#include "filterdlg/preview/ImageNavigator.h"

#include "filterdlg/preview/ImageView.h"
#include "imaging/tiles/ImageDataProvider.h"
#include "platform/Boundary.h"
#include "toolkit/draw/Cursor.h"

namespace vx {
namespace {

constexpr int kPreferredSide = 220;
constexpr int kThumbnailBorder = 32;

}  // namespace

CImageNavigator::CImageNavigator(CGenericControl* parent, CImageView& view)
    : CGenericButton(parent), m_view(view) {
    SetPreferredSize(kPreferredSide, kPreferredSide);
    view.AddCompanion(*this);
}

CNavigatorGeometry CImageNavigator::GetGeometry() const {
    return {GetRect().GetSize(), m_view.GetViewport()};
}

CImage& CImageNavigator::GetThumbnail() {
    CImageDataProvider& source = m_view.GetDataProvider();
    const ImageLayout layout{.size = source.GetSize(),
                             .tileSize = kFullTileSize,
                             .border = kThumbnailBorder,
                             .scale = GetGeometry().GetScale(),
                             .eightBitOnly = true};
    if (!m_thumbnail || m_thumbnail->GetLayout() != layout) {
        m_thumbnail.emplace(source, layout);
        // Without the cached copy, the tile is read from the source.
        GuardBoundary("caching the navigator's picture", [&] { (void)source.MakeImageAvailable(layout); });
    }
    return *m_thumbnail;
}

void CImageNavigator::CenterOnView() {
    m_view.CenterOn(GetThumbnail().GetSelectionCenter());
}

void CImageNavigator::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    dc.FillRect(GetClientRect(), dc.GetThumbnailBackgroundColor());

    const CNavigatorGeometry geometry = GetGeometry();
    for (CImageTile& tile : GetThumbnail().GetTiles()) {
        const Point at = geometry.GetThumbnailRect().TopLeft() + tile.GetPaddedRect().TopLeft();
        m_view.GetDataProvider().DrawTile(dc, tile, {static_cast<float>(at.x), static_cast<float>(at.y)},
                                          false);
    }
    dc.DrawFrame(geometry.GetViewRect(), dc.GetRedColor());
    dc.DrawFrame(geometry.GetViewRect().Inflated(-1, -1), dc.GetRedColor());
    dc.DrawBoxFrame(GetClientRect(), true, BoxRelief::Raised, GetBackgroundColor(dc));
}

void CImageNavigator::OnLButtonDown(Point point) {
    const CNavigatorGeometry geometry = GetGeometry();
    const Rect frame = geometry.GetViewRect();
    m_grabOffset.reset();
    if (frame.Touches(point)) {
        m_grabOffset = point - frame.TopLeft();
    } else if (geometry.GetThumbnailRect().Touches(point)) {
        m_grabOffset = Point{frame.Width() / 2, frame.Height() / 2};
        OnMouseMove(point);
    }
    OnSetCursor(point);
}

void CImageNavigator::OnMouseMove(Point point) {
    if (m_grabOffset) m_view.SetScrollOffset(GetGeometry().GetScrollOffsetFor(point - *m_grabOffset));
}

void CImageNavigator::OnLButtonUp(Point point) {
    m_grabOffset.reset();
    OnSetCursor(point);
}

bool CImageNavigator::OnSetCursor(Point point) {
    const CNavigatorGeometry geometry = GetGeometry();
    SetMouseCursor(IsCaptured()                                 ? CursorId::Grab
                   : geometry.GetViewRect().Touches(point)      ? CursorId::Hand
                   : geometry.GetThumbnailRect().Touches(point) ? CursorId::Point
                                                                : CursorId::Arrow);
    return true;
}

}  // namespace vx
