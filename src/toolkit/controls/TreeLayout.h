#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "toolkit/controls/SelectionMove.h"
#include "toolkit/controls/TreeItem.h"

namespace vx {

inline constexpr int kTreeLineHeight = 20;  // a caption line, and the header band of a grid's group
inline constexpr int kTreeLevelIndent = 20;
inline constexpr int kTreeTextLeft = 24;
inline constexpr int kTreeTextRightMargin = 4;

enum class TreeMode {
    List,         // as wide as its widest row
    WrappedList,  // as wide as the view; second texts wrap
    Grid,         // one strip of equal cells for each group; every cell needs a drawer
};

// A line of a list, or a cell or header band of a grid. In content coordinates.
struct TreeRow {
    TreeItem* item = nullptr;
    int depth = 0;   // 0 for the root's children
    int indent = 0;  // extra room before the text
    Rect rect = {};  // empty for the cells of a collapsed group

    int TextLeft() const { return depth * kTreeLevelIndent + indent + kTreeTextLeft; }
    Rect ExpanderRect() const {
        return {depth * kTreeLevelIndent, rect.top, (depth + 1) * kTreeLevelIndent, rect.bottom};
    }
};

// Where the items of a tree lie. It points into the tree, so clear it before an item is removed.
class CTreeLayout {
public:
    // The size of an item whose text may be `maxWidth` wide; without one the text is not wrapped.
    using Measure = std::function<Size(const TreeItem&, std::optional<int> maxWidth)>;

    void Clear();
    // Collects the rows; Arrange then gives them their places.
    void Build(const TreeItem& root, TreeMode mode, int indent);
    void Arrange(int viewWidth, const Measure& measure);

    const std::vector<TreeRow>& GetRows() const { return m_rows; }
    // The header bands of a grid with groups; otherwise none.
    const std::vector<TreeRow>& GetGroupHeaders() const { return m_groupHeaders; }
    Size GetContentSize() const { return m_contentSize; }

    // Lines and header bands are hit at any x.
    const TreeRow* HitTest(Point content) const;
    const TreeRow* FindRow(const TreeItem* item) const;
    // The selectable item that a move from `current` arrives at; null when there is none that way.
    TreeItem* FindNeighbor(const TreeItem* current, SelectionMove move) const;
    // The scroll position nearest to that of `view` at which the row shows, its top-left corner first.
    Point GetScrollToReveal(const TreeRow& row, const Rect& view) const;

private:
    void AddListRows(const TreeItem& parent, int depth, int indent);
    void AddCells(const TreeItem& parent);
    void ArrangeList(int viewWidth, const Measure& measure);
    void ArrangeGrid(const Measure& measure);

    TreeMode m_mode = TreeMode::List;
    std::vector<TreeRow> m_rows;
    std::vector<TreeRow> m_groupHeaders;
    Size m_contentSize;
};

}  // namespace vx
