/*
 * Draws the picture with a frame for the part on view, and turns drags of that frame into scroll
 * offsets. The view holds the real position: the navigator keeps only the grab offset, which
 * exists from button-down to button-up, and works out the geometry afresh for each event.
 */
#include "filterdlg/preview/ImageNavigator.h"

#include "filterdlg/preview/ImageView.h"
#include "toolkit/draw/Cursor.h"

namespace vx {

CImageNavigator::CImageNavigator(CGenericControl* parent, CImageView& view)
    : CPictureThumbnail(parent, view.GetDataProvider()), m_view(view) {
    view.AddCompanion(*this);
}

// Not cached, since the viewport moves during a drag and with every zoom.
CNavigatorGeometry CImageNavigator::GetGeometry() const {
    return {GetRect().GetSize(), m_view.GetViewport()};
}

void CImageNavigator::CenterOnView() {
    m_view.CenterOn(GetImage().GetSelectionCenter());
}

void CImageNavigator::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    DrawPicture(dc, dc.GetThumbnailBackgroundColor());
    const Rect frame = GetGeometry().GetViewRect();
    dc.DrawFrame(frame, dc.GetRedColor());
    // A second frame, one pixel further in, makes the line two pixels thick.
    dc.DrawFrame(frame.Inflated(-1, -1), dc.GetRedColor());
    DrawBorder(dc);
}

void CImageNavigator::OnLButtonDown(Point point) {
    const CNavigatorGeometry geometry = GetGeometry();
    const Rect frame = geometry.GetViewRect();
    m_grabOffset.reset();
    if (frame.Touches(point)) {
        m_grabOffset = point - frame.TopLeft();
    } else if (geometry.GetThumbnailRect().Touches(point)) {
        // A click beside the frame centres it on the mouse and goes on as a drag. With a frame of
        // 60 x 40 the offset is (30, 20), so a click at (100, 100) puts the corner at (70, 80).
        m_grabOffset = Point{frame.Width() / 2, frame.Height() / 2};
        OnMouseMove(point);
    }
    OnSetCursor(point);
}

void CImageNavigator::OnMouseMove(Point point) {
    // Subtracting the offset gives the frame's new corner, so the frame does not jump to the mouse
    // when grabbed off its corner.
    if (m_grabOffset) m_view.SetScrollOffset(GetGeometry().GetScrollOffsetFor(point - *m_grabOffset));
}

void CImageNavigator::OnLButtonUp(Point point) {
    m_grabOffset.reset();
    OnSetCursor(point);
}

bool CImageNavigator::OnSetCursor(Point point) {
    const CNavigatorGeometry geometry = GetGeometry();
    // The order matters: a drag keeps its cursor even outside the thumbnail, and the frame is
    // tested before the thumbnail it lies on.
    SetMouseCursor(IsCaptured()                                 ? CursorId::Grab
                   : geometry.GetViewRect().Touches(point)      ? CursorId::Hand
                   : geometry.GetThumbnailRect().Touches(point) ? CursorId::Point
                                                                : CursorId::Arrow);
    return true;
}

}  // namespace vx
