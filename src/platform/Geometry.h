/*
 * Integer points, sizes and rectangles as plain constexpr values. A Rect stores its four edges; At
 * builds one from an origin and a size, and TopLeft and GetSize give these back. Nothing puts
 * crossed edges in order: such a Rect has a negative width or height and counts as empty, so test
 * IsEmpty before using the size of an Intersection.
 */
#pragma once

#include <algorithm>

namespace vx {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// The right and bottom edges are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point origin, Size size) {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    // The division truncates toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    constexpr Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(Point p) const {
        return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
    }
    // Like Contains, but a point on the right or bottom edge counts too.
    constexpr bool Touches(Point p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }

    constexpr Rect Moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    // Negative amounts shrink.
    constexpr Rect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Empty, though not necessarily all zero, when the two do not overlap.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    // The spans 0 to 10 and 20 to 30 give left 20 and right 10, a width of -10.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The smallest Rect around both, gap included. An empty one still counts: {0, 0, 0, 0} and {5, 5,
// 9, 9} give {0, 0, 9, 9}.
constexpr Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace vx
