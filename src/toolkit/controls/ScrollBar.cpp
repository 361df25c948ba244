#include "toolkit/controls/ScrollBar.h"

#include <algorithm>
#include <array>

#include "toolkit/core/GenericControl.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {
namespace {

constexpr int kGripSpacing = 4;
constexpr int kGripInset = 4;

// A pressed part swaps the two.
struct PartColors {
    Color fill;
    Color line;
};

PartColors GetPartColors(const ControlDraw& dc, bool pressed) {
    const Color light = Darken(dc.GetListBackgroundColor());
    constexpr Color kDark = GrayColor(63);
    return pressed ? PartColors{kDark, light} : PartColors{light, kDark};
}

void DrawKnob(ControlDraw& dc, const Rect& rect, ScrollAxis axis, bool pressed) {
    const PartColors colors = GetPartColors(dc, pressed);
    const Color shade = Lighten(colors.fill);
    dc.FillGradient(
        rect, pressed ? shade : Lighten(shade), shade,
        axis == ScrollAxis::Horizontal ? GradientDirection::TopToBottom : GradientDirection::RightToLeft);
    dc.DrawFrame(rect, colors.line);
}

void DrawArrow(ControlDraw& dc, const std::array<Point, 3>& corners, bool pressed) {
    const Color line = GetPartColors(dc, pressed).line;
    dc.FillPolygon(corners, pressed ? line : dc.GetDefaultColor());
    dc.DrawPolyline(std::array{corners[0], corners[1], corners[2], corners[0]}, line);
}

void DrawGrip(ControlDraw& dc, const Rect& thumb, ScrollAxis axis, Color color) {
    const Point center = thumb.Center();
    const Rect grip = thumb.Inflated(-kGripInset, -kGripInset);
    for (const int offset : {-kGripSpacing, 0, kGripSpacing}) {
        const int x = center.x + offset;
        const int y = center.y + offset;
        const bool horizontal = axis == ScrollAxis::Horizontal;
        const Point from = horizontal ? Point{x, grip.top} : Point{grip.left, y};
        const Point to = horizontal ? Point{x, grip.bottom - 1} : Point{grip.right - 1, y};
        if (thumb.Contains(from)) dc.DrawLine(from, to, color);
    }
}

}  // namespace

void CScrollBar::SetExtents(int content, int visible) {
    m_range.maximum = std::max(content - visible, 0);
    m_range.page = visible;
    SetPosition(m_range.position);
}

void CScrollBar::SetPosition(int position) {
    m_range.position = std::clamp(position, 0, m_range.maximum);
}

void CScrollBar::OnPaint(ControlDraw& dc) const {
    if (!IsShown()) return;
    const CScrollBarLayout layout = GetLayout();
    dc.FillRect(GetOwnerRect(), dc.GetBlackColor());

    for (const ScrollPart arrow : {ScrollPart::FirstArrow, ScrollPart::SecondArrow}) {
        DrawKnob(dc, layout.GetPartRect(arrow), m_axis, m_pressed == arrow);
        DrawArrow(dc, layout.GetArrowTriangle(arrow), m_pressed == arrow);
    }
    const Rect thumb = layout.GetPartRect(ScrollPart::Thumb);
    if (thumb.IsEmpty()) return;

    for (const ScrollPart track : {ScrollPart::TrackBefore, ScrollPart::TrackAfter})
        dc.FillRect(layout.GetPartRect(track), GetPartColors(dc, m_pressed == track).fill);
    const bool dragging = m_pressed == ScrollPart::Thumb;
    DrawKnob(dc, thumb, m_axis, dragging);
    DrawGrip(dc, thumb, m_axis, GetPartColors(dc, dragging).line);
}

void CScrollBar::OnLButtonDown(Point point) {
    const CScrollBarLayout layout = GetLayout();
    m_pressed = layout.HitTest(point);
    if (m_pressed == ScrollPart::Thumb) {
        m_grabOffset = point - layout.GetPartRect(ScrollPart::Thumb).TopLeft();
    } else if (IsPressed()) {
        m_repeatTimer.Start();
        Step();
    }
}

void CScrollBar::OnMouseMove(Point point) {
    if (m_pressed == ScrollPart::Thumb) SetPosition(GetLayout().GetPositionForThumbAt(point - m_grabOffset));
}

void CScrollBar::OnLButtonUp() {
    m_pressed = ScrollPart::None;
    m_repeatTimer.Stop();
}

void CScrollBar::OnRepeat() {
    // No release arrives when another window has taken the mouse away.
    if (GetOwner().IsCaptured())
        Step();
    else
        OnLButtonUp();
    GetOwner().Invalidate();
}

void CScrollBar::Step() {
    SetPosition(m_range.position + ScrollStep(m_pressed, m_range.page));
}

}  // namespace vx
