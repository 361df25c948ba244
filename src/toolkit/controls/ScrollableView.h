#pragma once

#include <string_view>

#include "toolkit/controls/GenericButton.h"
#include "toolkit/controls/ScrollBar.h"

namespace vx {

// A window on content that may be larger than itself, with scroll bars when it is. Subclasses paint the
// content and get the mouse wherever the bars are not; the view redraws after each of their handlers.
class CScrollableView : public CGenericButton {
public:
    using CGenericButton::CGenericButton;

    Size GetContentSize() const { return m_contentSize; }
    void SetContentSize(Size size);
    // The client area less the bars.
    Size GetVisibleSize() const;
    // The content point in the view's top-left corner.
    Point GetScrollPos() const { return {m_horizontalBar.GetPosition(), m_verticalBar.GetPosition()}; }
    // Clamps, and does not redraw.
    void ScrollTo(Point position);
    // In content coordinates.
    Rect GetVisibleRect() const { return Rect::At(GetScrollPos(), GetVisibleSize()); }
    Point GetContentPoint(Point client) const { return client + GetScrollPos(); }

    void SetRect(const Rect& rect) override;
    void OnPaint(ControlDraw& dc) override;
    void OnMouseHover(Point point) override;
    void OnMouseMove(Point point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(Point point) override;
    void OnLButtonDblClk(Point point) override;
    void OnLButtonUp(Point point) override;

protected:
    // The last chance to change the content's size.
    virtual void OnPrePaint() {}
    // `visible` is GetVisibleRect: its top-left corner is drawn at (0, 0).
    virtual void OnPaintContent(ControlDraw& dc, const Rect& visible) = 0;

    virtual void OnContentLButtonDblClk(Point /*client*/, Point /*content*/) {}
    virtual void OnContentLButtonUp(Point /*client*/, Point /*content*/) {}
    virtual void OnContentMouseHover(Point /*client*/, Point /*content*/) {}
    virtual void OnContentMouseLeave() {}

private:
    using ContentHandler = void (CScrollableView::*)(Point, Point);

    void UpdateScrollBars();
    CScrollBar* GetBarAt(Point point);
    CScrollBar* GetPressedBar();
    bool PressBarAt(Point point);
    void SendToContent(Point point, ContentHandler handler);

    Size m_contentSize;
    CScrollBar m_horizontalBar{*this, ScrollAxis::Horizontal};
    CScrollBar m_verticalBar{*this, ScrollAxis::Vertical};
};

}  // namespace vx
