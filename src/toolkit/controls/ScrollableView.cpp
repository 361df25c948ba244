#include "toolkit/controls/ScrollableView.h"

namespace vx {

void CScrollableView::SetContentSize(Size size) {
    m_contentSize = size;
    UpdateScrollBars();
}

Size CScrollableView::GetVisibleSize() const {
    return VisibleSize(GetRect().GetSize(), m_contentSize);
}

void CScrollableView::ScrollTo(Point position) {
    m_horizontalBar.SetPosition(position.x);
    m_verticalBar.SetPosition(position.y);
}

void CScrollableView::SetRect(const Rect& rect) {
    CGenericButton::SetRect(rect);
    UpdateScrollBars();
}

void CScrollableView::UpdateScrollBars() {
    const Size view = GetRect().GetSize();
    const Size visible = GetVisibleSize();
    m_horizontalBar.SetExtents(m_contentSize.width, visible.width);
    m_horizontalBar.SetRect({0, visible.height, visible.width, view.height});
    m_verticalBar.SetExtents(m_contentSize.height, visible.height);
    m_verticalBar.SetRect({visible.width, 0, view.width, visible.height});
}

void CScrollableView::OnPaint(ControlDraw& dc) {
    OnPrePaint();
    UpdateScrollBars();  // a resize paints before SetRect has got that far

    const CBufferScope buffer(dc);
    const Rect visible = GetVisibleRect();
    OnPaintContent(dc, visible);
    m_horizontalBar.OnPaint(dc);
    m_verticalBar.OnPaint(dc);
    if (m_horizontalBar.IsShown() && m_verticalBar.IsShown()) {
        const Rect client = GetClientRect();
        dc.FillRect({visible.Width(), visible.Height(), client.right, client.bottom}, dc.GetCaptionColor());
    }
}

void CScrollableView::OnMouseHover(Point point) {
    if (GetBarAt(point))
        OnMouseLeave();
    else
        SendToContent(point, &CScrollableView::OnContentMouseHover);
}

void CScrollableView::OnMouseMove(Point point) {
    if (CScrollBar* bar = GetPressedBar()) {
        bar->OnMouseMove(point);
        Invalidate();
    }
}

void CScrollableView::OnMouseLeave() {
    OnContentMouseLeave();
    Invalidate();
}

void CScrollableView::OnLButtonDown(Point point) {
    PressBarAt(point);
    Invalidate();
}

void CScrollableView::OnLButtonDblClk(Point point) {
    if (PressBarAt(point))
        Invalidate();
    else
        SendToContent(point, &CScrollableView::OnContentLButtonDblClk);
}

void CScrollableView::OnLButtonUp(Point point) {
    if (CScrollBar* bar = GetPressedBar()) {
        bar->OnLButtonUp();
        Invalidate();
    } else if (GetVisibleRect().Contains(GetContentPoint(point))) {
        SendToContent(point, &CScrollableView::OnContentLButtonUp);
    }
}

CScrollBar* CScrollableView::GetBarAt(Point point) {
    for (CScrollBar* bar : {&m_horizontalBar, &m_verticalBar}) {
        if (bar->IsShown() && bar->HitTest(point)) return bar;
    }
    return nullptr;
}

CScrollBar* CScrollableView::GetPressedBar() {
    for (CScrollBar* bar : {&m_horizontalBar, &m_verticalBar}) {
        if (bar->IsPressed()) return bar;
    }
    return nullptr;
}

bool CScrollableView::PressBarAt(Point point) {
    if (CScrollBar* unreleased = GetPressedBar()) unreleased->OnLButtonUp();
    CScrollBar* bar = GetBarAt(point);
    if (bar) bar->OnLButtonDown(point);
    return bar != nullptr;
}

void CScrollableView::SendToContent(Point point, ContentHandler handler) {
    const TWeakRef self(this);
    (this->*handler)(point, GetContentPoint(point));
    if (self) Invalidate();
}

}  // namespace vx
