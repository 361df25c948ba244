#include "toolkit/controls/TreeLayout.h"

#include <algorithm>
#include <span>

namespace vx {
namespace {

Size LargestCell(std::span<const TreeRow> cells, const CTreeLayout::Measure& measure) {
    Size largest;
    for (const TreeRow& cell : cells) {
        const Size size = measure(*cell.item, std::nullopt);
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return largest;
}

// Returns the size of the whole strip.
Size PlaceStrip(std::span<TreeRow> cells, int top, Size cellSize) {
    int x = 0;
    for (TreeRow& cell : cells) {
        cell.rect = Rect::At({x, top}, cellSize);
        x += cellSize.width;
    }
    return {x, cellSize.height};
}

int Reveal(int start, int end, int viewStart, int viewEnd) {
    if (start < viewStart) return start;
    if (end > viewEnd) return std::min(start, viewStart + end - viewEnd);
    return viewStart;
}

}  // namespace

void CTreeLayout::Clear() {
    m_rows.clear();
    m_groupHeaders.clear();
}

void CTreeLayout::Build(const TreeItem& root, TreeMode mode, int indent) {
    Clear();
    m_mode = mode;
    if (mode != TreeMode::Grid) {
        AddListRows(root, 0, indent);
    } else if (root.HasChildren() && root.GetChild(0)->HasChildren()) {
        for (const auto& group : root.GetChildren()) {
            m_groupHeaders.push_back({.item = group.get()});
            AddCells(*group);
        }
    } else {
        AddCells(root);
    }
}

void CTreeLayout::AddListRows(const TreeItem& parent, int depth, int indent) {
    for (const auto& child : parent.GetChildren()) {
        m_rows.push_back({.item = child.get(), .depth = depth, .indent = indent});
        if (child->IsExpanded()) AddListRows(*child, depth + 1, indent);
    }
}

void CTreeLayout::AddCells(const TreeItem& parent) {
    for (const auto& child : parent.GetChildren()) m_rows.push_back({.item = child.get()});
}

void CTreeLayout::Arrange(int viewWidth, const Measure& measure) {
    if (m_mode == TreeMode::Grid)
        ArrangeGrid(measure);
    else
        ArrangeList(viewWidth, measure);
}

void CTreeLayout::ArrangeList(int viewWidth, const Measure& measure) {
    const bool wrapped = m_mode == TreeMode::WrappedList;
    int width = wrapped ? viewWidth : 0;
    int y = 0;
    for (TreeRow& row : m_rows) {
        const int margins = row.TextLeft() + kTreeTextRightMargin;
        const Size size =
            measure(*row.item, wrapped ? std::optional(std::max(viewWidth - margins, 0)) : std::nullopt);
        if (!wrapped) width = std::max(width, size.width + margins);
        row.rect = {0, y, 0, y + size.height};
        y += size.height;
    }
    for (TreeRow& row : m_rows) row.rect.right = width;
    m_contentSize = {width, y};
}

void CTreeLayout::ArrangeGrid(const Measure& measure) {
    if (m_groupHeaders.empty()) {
        m_contentSize = PlaceStrip(m_rows, 0, LargestCell(m_rows, measure));
        return;
    }
    int width = 0;
    int y = 0;
    std::span<TreeRow> remaining = m_rows;
    for (TreeRow& header : m_groupHeaders) {
        const std::span<TreeRow> cells = remaining.first(header.item->GetChildren().size());
        remaining = remaining.subspan(cells.size());
        header.rect = {0, y, 0, y + kTreeLineHeight};
        const Size cellSize = header.item->IsExpanded() ? LargestCell(cells, measure) : Size{};
        const Size strip = PlaceStrip(cells, header.rect.bottom, cellSize);
        width = std::max(width, strip.width);
        y = header.rect.bottom + strip.height;
    }
    for (TreeRow& header : m_groupHeaders) header.rect.right = width;
    m_contentSize = {width, y};
}

const TreeRow* CTreeLayout::HitTest(Point content) const {
    const auto isLevel = [&](const TreeRow& row) {
        return row.rect.top <= content.y && content.y < row.rect.bottom;
    };
    for (const TreeRow& header : m_groupHeaders) {
        if (isLevel(header)) return &header;
    }
    for (const TreeRow& row : m_rows) {
        if (m_mode == TreeMode::Grid ? row.rect.Contains(content) : isLevel(row)) return &row;
    }
    return nullptr;
}

const TreeRow* CTreeLayout::FindRow(const TreeItem* item) const {
    const auto found = std::ranges::find(m_rows, item, &TreeRow::item);
    return found == m_rows.end() ? nullptr : &*found;
}

TreeItem* CTreeLayout::FindNeighbor(const TreeItem* current, SelectionMove move) const {
    const int last = static_cast<int>(m_rows.size()) - 1;
    const int step = GetSearchDirection(move);
    const TreeRow* from = FindRow(current);

    int index = 0;
    if (move == SelectionMove::Last)
        index = last;
    else if (move != SelectionMove::First && from)
        index = std::clamp(static_cast<int>(from - m_rows.data()) + step, 0, last);

    for (; 0 <= index && index <= last; index += step) {
        if (m_rows[index].item->selectable) return m_rows[index].item;
    }
    return nullptr;
}

Point CTreeLayout::GetScrollToReveal(const TreeRow& row, const Rect& view) const {
    const int y = Reveal(row.rect.top, row.rect.bottom, view.top, view.bottom);
    if (m_mode != TreeMode::Grid) return {view.left, y};
    return {Reveal(row.rect.left, row.rect.right, view.left, view.right), y};
}

}  // namespace vx
