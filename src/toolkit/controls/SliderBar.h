#pragma once

#include "toolkit/controls/SliderScale.h"
#include "toolkit/controls/ValueComponent.h"

namespace vx {

// The track and the thumb of a slider. The ends of its rectangle are the ends of the holder's range, so the
// thumb sticks out by half its width.
class CSliderBar : public CValueComponent {
public:
    CSliderBar(CGenericControl& owner, CValueHolder& holder) : CValueComponent(owner, holder) {}

    // Includes the thumb at either end.
    bool HitTest(Point point) const;

    void OnPaint(ControlDraw& dc) const;
    // A press on the thumb grabs it where it is; anywhere else the thumb jumps to the mouse.
    void OnLButtonDown(Point point);
    // Only during a drag.
    void OnMouseMove(Point point);
    void OnLButtonUp() { m_grabOffset = 0; }

private:
    SliderScale GetScale() const;
    void PaintTrack(ControlDraw& dc, const Rect& box) const;
    void PaintThumb(ControlDraw& dc, Point center) const;

    int m_grabOffset = 0;  // from the centre of the thumb to the mouse
};

}  // namespace vx
