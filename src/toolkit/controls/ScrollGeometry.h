#pragma once

#include <array>

#include "platform/Geometry.h"

namespace vx {

inline constexpr int kScrollBarThickness = 17;

// The part of a view that its scroll bars leave to the content. One bar can make the other necessary.
Size VisibleSize(Size view, Size content);

enum class ScrollAxis { Horizontal, Vertical };
enum class ScrollPart { None, FirstArrow, TrackBefore, Thumb, TrackAfter, SecondArrow };

// All in pixels of content.
struct ScrollRange {
    int maximum = 0;  // 0: everything fits
    int page = 0;
    int position = 0;  // 0..maximum
};

// How far a press on a part scrolls.
int ScrollStep(ScrollPart part, int page);

// Where the parts of one scroll bar lie.
class CScrollBarLayout {
public:
    CScrollBarLayout(const Rect& bar, ScrollAxis axis, ScrollRange range);

    // Track and thumb are empty on a bar that is too short for them.
    Rect GetPartRect(ScrollPart part) const;
    ScrollPart HitTest(Point point) const;
    // The position at which the thumb's top-left corner comes nearest to `corner`.
    int GetPositionForThumbAt(Point corner) const;
    std::array<Point, 3> GetArrowTriangle(ScrollPart arrow) const;

private:
    Rect Span(int from, int to) const;

    Rect m_bar;
    bool m_horizontal;
    int m_maximum;
    int m_length;
    int m_arrowLength;
    int m_thumbLength = 0;
    int m_thumbTravel = 0;
    int m_thumbOffset = 0;
};

}  // namespace vx
