#include "toolkit/controls/ScrollGeometry.h"

#include <algorithm>
#include <cstdint>

namespace vx {
namespace {

constexpr int kMinTrackLength = 18;
constexpr int kMinThumbLength = 8;

// value * numerator / denominator, or 0 when there is nothing to divide by.
int Scale(int value, int numerator, int denominator) {
    return denominator > 0 ? static_cast<int>(std::int64_t{value} * numerator / denominator) : 0;
}

}  // namespace

Size VisibleSize(Size view, Size content) {
    Size visible = view;
    if (view.width < content.width) visible.height = view.height - kScrollBarThickness;
    if (visible.height < content.height) visible.width = view.width - kScrollBarThickness;
    if (visible.width < content.width) visible.height = view.height - kScrollBarThickness;
    return {std::max(visible.width, 0), std::max(visible.height, 0)};
}

int ScrollStep(ScrollPart part, int page) {
    const int quarterPage = std::max(page / 4, 1);
    switch (part) {
    case ScrollPart::FirstArrow: return -quarterPage;
    case ScrollPart::SecondArrow: return quarterPage;
    case ScrollPart::TrackBefore: return -page;
    case ScrollPart::TrackAfter: return page;
    case ScrollPart::Thumb:
    case ScrollPart::None: break;
    }
    return 0;
}

CScrollBarLayout::CScrollBarLayout(const Rect& bar, ScrollAxis axis, ScrollRange range)
    : m_bar(bar),
      m_horizontal(axis == ScrollAxis::Horizontal),
      m_maximum(range.maximum),
      m_length(m_horizontal ? bar.Width() : bar.Height()),
      m_arrowLength(std::min(m_length / 2, kScrollBarThickness)) {
    const int track = m_length - 2 * m_arrowLength;
    if (track < kMinTrackLength) return;
    m_thumbLength = std::max(Scale(track, m_length, m_length + m_maximum), kMinThumbLength);
    m_thumbTravel = track - m_thumbLength;
    m_thumbOffset = Scale(range.position, m_thumbTravel, m_maximum);
}

Rect CScrollBarLayout::GetPartRect(ScrollPart part) const {
    const int thumbStart = m_arrowLength + m_thumbOffset;
    const int thumbEnd = thumbStart + m_thumbLength;
    switch (part) {
    case ScrollPart::FirstArrow: return Span(0, m_arrowLength);
    case ScrollPart::TrackBefore: return Span(m_arrowLength, thumbStart);
    case ScrollPart::Thumb: return Span(thumbStart, thumbEnd);
    case ScrollPart::TrackAfter: return Span(thumbEnd, m_arrowLength + m_thumbTravel + m_thumbLength);
    case ScrollPart::SecondArrow: return Span(m_length - m_arrowLength, m_length);
    case ScrollPart::None: break;
    }
    return {};
}

ScrollPart CScrollBarLayout::HitTest(Point point) const {
    for (const ScrollPart part : {ScrollPart::FirstArrow, ScrollPart::TrackBefore, ScrollPart::Thumb,
                                  ScrollPart::TrackAfter, ScrollPart::SecondArrow}) {
        if (GetPartRect(part).Contains(point)) return part;
    }
    return ScrollPart::None;
}

int CScrollBarLayout::GetPositionForThumbAt(Point corner) const {
    const Point inBar = corner - m_bar.TopLeft();
    const int offset = (m_horizontal ? inBar.x : inBar.y) - m_arrowLength;
    return Scale(std::clamp(offset, 0, m_thumbTravel), m_maximum, m_thumbTravel);
}

std::array<Point, 3> CScrollBarLayout::GetArrowTriangle(ScrollPart arrow) const {
    const int along = m_arrowLength;
    const int across = m_horizontal ? m_bar.Height() : m_bar.Width();
    const bool fullSize = along == kScrollBarThickness && across == kScrollBarThickness;
    const int inset = fullSize ? 6 : along / 3;

    int base = inset;
    int tip = along - inset - 1;
    if (arrow == ScrollPart::FirstArrow) std::swap(base, tip);

    const Point origin = GetPartRect(arrow).TopLeft();
    const auto corner = [&](int a, int b) { return origin + (m_horizontal ? Point{a, b} : Point{b, a}); };
    return {corner(base, across / 4), corner(base, across - across / 4 - 1), corner(tip, across / 2)};
}

Rect CScrollBarLayout::Span(int from, int to) const {
    if (m_horizontal) return {m_bar.left + from, m_bar.top, m_bar.left + to, m_bar.bottom};
    return {m_bar.left, m_bar.top + from, m_bar.right, m_bar.top + to};
}

}  // namespace vx
