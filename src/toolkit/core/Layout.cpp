#include "toolkit/core/Layout.h"

namespace vx {
namespace {

struct Extent {
    int start = 0;
    int end = 0;
};

Extent AlignIn(Extent bounds, Align align, int size, int margin, int startInset, int endInset) {
    const int start = bounds.start + margin + startInset;
    const int end = bounds.end - margin - endInset;
    switch (align) {
    case Align::Fill: return {bounds.start + margin, bounds.end - margin};
    case Align::Start: return {start, start + size};
    case Align::End: return {end - size, end};
    case Align::Center: {
        const int centered = bounds.start + (bounds.end - bounds.start - size) / 2;
        return {centered, centered + size};
    }
    case Align::FillInset: return {start, end};
    case Align::Manual: break;
    }
    return bounds;
}

}  // namespace

std::optional<Rect> CStackLayout::Place(const Placement& placement) {
    const auto& [horizontal, vertical, size, margin, insets] = placement;
    const bool isRow = m_arrangement == Arrangement::LeftToRight || m_arrangement == Arrangement::RightToLeft;
    const bool isColumn = m_arrangement == Arrangement::TopDown || m_arrangement == Arrangement::BottomUp;
    if (!isRow && horizontal == Align::Manual) return std::nullopt;
    if (!isColumn && vertical == Align::Manual) return std::nullopt;

    const auto stack = [this](Extent bounds, int extent) {
        const int offset = Advance(extent);
        const int start = RunsBackwards() ? bounds.end - offset - extent : bounds.start + offset;
        return Extent{start, start + extent};
    };
    Extent x{m_bounds.left, m_bounds.right};
    Extent y{m_bounds.top, m_bounds.bottom};
    x = isRow ? stack(x, size.width) : AlignIn(x, horizontal, size.width, margin, insets.left, insets.right);
    y = isColumn ? stack(y, size.height)
                 : AlignIn(y, vertical, size.height, margin, insets.top, insets.bottom);
    return Rect{x.start, y.start, x.end, y.end};
}

int CStackLayout::Advance(int extent) {
    const int offset = m_offset;
    m_length = offset + extent;
    m_offset = m_length + m_spacing;
    return offset;
}

}  // namespace vx
