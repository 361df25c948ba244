#pragma once

#include <optional>

#include "platform/Geometry.h"

namespace vx {

// Where a control goes across the direction in which its container stacks.
enum class Align {
    Fill = 0,       // the whole extent less the margin on both sides
    Start = 1,      // left or top, after the margin and that side's inset
    End = 2,        // right or bottom, before the margin and that side's inset
    Center = 3,     // margin and insets do not count
    FillInset = 4,  // the whole extent less the margin and the insets
    Manual = 99,    // the layout skips the control: its owner places it
};

enum class Arrangement {
    TopDown = 0,
    LeftToRight = 1,
    Overlay = 2,      // no stacking: every control is aligned in the whole rectangle
    BottomUp = 3,     // the last control is lowest
    RightToLeft = 4,  // the last control is rightmost
};

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What a control asks of the layout.
struct Placement {
    Align horizontal = Align::Fill;
    Align vertical = Align::Fill;
    Size size;
    int margin = 0;  // on all four sides
    Insets insets;   // added to the margin
};

// Hands out the rectangles of one row or column. Along the stack a control gets exactly its size; its
// alignment counts only across it.
class CStackLayout {
public:
    CStackLayout(const Rect& bounds, Arrangement arrangement, int spacing)
        : m_bounds(bounds), m_arrangement(arrangement), m_spacing(spacing) {}

    // Such a stack is filled starting with the last control.
    bool RunsBackwards() const {
        return m_arrangement == Arrangement::BottomUp || m_arrangement == Arrangement::RightToLeft;
    }

    // The next rectangle; none, and no room taken, for a control that its owner places.
    std::optional<Rect> Place(const Placement& placement);

    // From the start of the first rectangle to the end of the last, along the stack.
    int GetLength() const { return m_length; }

private:
    int Advance(int extent);

    Rect m_bounds;
    Arrangement m_arrangement;
    int m_spacing;
    int m_offset = 0;
    int m_length = 0;
};

}  // namespace vx
