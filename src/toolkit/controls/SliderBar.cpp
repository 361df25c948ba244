#include "toolkit/controls/SliderBar.h"

#include <cstdlib>

#include "toolkit/core/GenericControl.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {
namespace {

constexpr int kHalfThumb = 4;
constexpr int kHalfNeutralZone = 10;
constexpr Color kTrackLight = GrayColor(255);
constexpr Color kTrackDark = GrayColor(64);

void FillLeftToRight(ControlDraw& dc, const Rect& rect, Color left, Color right) {
    if (!rect.IsEmpty()) dc.FillGradient(rect, right, left, GradientDirection::RightToLeft);
}

}  // namespace

bool CSliderBar::HitTest(Point point) const {
    return GetOwnerRect().Inflated(kHalfThumb, 0).Touches(point);
}

void CSliderBar::OnLButtonDown(Point point) {
    const int distance = point.x - GetScale().ValueToX(GetValue());
    const bool onThumb = std::abs(distance) <= kHalfThumb;
    m_grabOffset = onThumb ? distance : 0;
    if (!onThumb) SetValue(GetScale().XToValue(point.x));
}

void CSliderBar::OnMouseMove(Point point) {
    SetValue(GetScale().XToValue(point.x - m_grabOffset));
}

SliderScale CSliderBar::GetScale() const {
    const Rect rect = GetOwnerRect();
    return {GetValueHolder().GetMinimum(), GetValueHolder().GetMaximum(), rect.left, rect.right};
}

void CSliderBar::OnPaint(ControlDraw& dc) const {
    const CBufferScope buffer(dc);
    const Rect rect = GetOwnerRect();
    const int y = rect.Center().y;
    PaintTrack(dc, {rect.left + 1, y - 1, rect.right, y + 3});
    PaintThumb(dc, {GetScale().ValueToX(GetValue()), y});
}

void CSliderBar::PaintTrack(ControlDraw& dc, const Rect& box) const {
    const bool enabled = GetOwner().IsEnabled();
    dc.DrawBoxFrame(box, enabled, BoxRelief::Sunken, GetOwner().GetBackgroundColor(dc));
    const Rect track = box.Inflated(-1, -1);
    if (!enabled) {
        dc.FillRect(track, dc.GetCaptionColor());
    } else if (GetValueHolder().GetMinimum() == 0) {
        FillLeftToRight(dc, track, kTrackLight, kTrackDark);
    } else {
        const int x = track.Center().x;
        dc.FillRect(track, kTrackLight);
        FillLeftToRight(dc, {track.left, track.top, x - kHalfNeutralZone, track.bottom}, kTrackLight,
                        kTrackDark);
        FillLeftToRight(dc, {x + kHalfNeutralZone, track.top, track.right, track.bottom}, kTrackDark,
                        kTrackLight);
    }
}

void CSliderBar::PaintThumb(ControlDraw& dc, Point center) const {
    const auto [x, y] = center;
    const Point outline[] = {{x, y - kHalfThumb},     {x + kHalfThumb, y}, {x + kHalfThumb, y + 6},
                             {x - kHalfThumb, y + 6}, {x - kHalfThumb, y}, {x, y - kHalfThumb}};
    if (GetOwner().IsEnabled()) {
        dc.FillPolygon(outline, dc.GetFieldColor());
        dc.FillGradient({x - kHalfThumb + 1, y + 1, x + kHalfThumb, y + 6}, dc.GetFieldColor(),
                        dc.GetRaisedEdgeColor(), GradientDirection::TopToBottom);
    } else {
        dc.FillPolygon(outline, dc.GetRaisedEdgeColor());
    }
    dc.DrawPolyline(outline, dc.GetBoxOutlineColor());
}

}  // namespace vx
