#pragma once

#include "toolkit/controls/ControlComponent.h"
#include "toolkit/controls/RepeatTimer.h"
#include "toolkit/controls/ScrollGeometry.h"

namespace vx {

class ControlDraw;

// One scroll bar of a scrollable view, and the scroll position along its axis. An arrow or the track repeats
// while it is held.
class CScrollBar final : public CControlComponent, private CTimerRepeatable {
public:
    CScrollBar(CGenericControl& owner, ScrollAxis axis) : CControlComponent(owner), m_axis(axis) {}

    // The lengths of the content and of its visible part. The bar shows only while they call for it.
    void SetExtents(int content, int visible);
    bool IsShown() const { return m_range.maximum > 0; }

    int GetPosition() const { return m_range.position; }
    // Clamps, and does not redraw.
    void SetPosition(int position);

    // From the press on one of its parts to the release.
    bool IsPressed() const { return m_pressed != ScrollPart::None; }

    void OnPaint(ControlDraw& dc) const;
    void OnLButtonDown(Point point);
    void OnMouseMove(Point point);
    void OnLButtonUp();

private:
    void OnRepeat() override;
    void Step();
    CScrollBarLayout GetLayout() const { return {GetOwnerRect(), m_axis, m_range}; }

    ScrollAxis m_axis;
    ScrollRange m_range;
    ScrollPart m_pressed = ScrollPart::None;
    Point m_grabOffset;  // from the thumb's top-left corner
    CRepeatTimer m_repeatTimer{*this};
};

}  // namespace vx
