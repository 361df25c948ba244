#pragma once

#include <optional>
#include <vector>

#include "toolkit/controls/TreeItemDrawer.h"
#include "toolkit/controls/TreeLayout.h"

namespace vx {

// The size of an item, by its drawer or by its two texts.
Size MeasureTreeItem(const CTreeControl& tree, const TreeItem& item, ControlDraw& dc,
                     std::optional<int> maxWidth);

// One paint of a tree control's content.
class CTreePainter {
public:
    // `visible` is in content coordinates.
    CTreePainter(const CTreeControl& tree, ControlDraw& dc, const Rect& visible);

    void Paint(const CTreeLayout& layout, const TreeItem* hover);

private:
    void PaintLine(const TreeRow& row, bool hovered);
    void PaintGroupHeader(const TreeRow& header);
    void PaintCell(const TreeRow& cell, bool hovered);
    void PaintSeparator(int y);
    void PaintHighlight(const TreeItem& item, const Rect& rect, bool hovered);
    void PaintItem(const TreeItem& item, const Rect& rect);
    void PaintCaption(const TreeItem& item, const Rect& rect, const TreeItemColors& colors, bool shadow);
    TreeItemColors GetColors(bool selected) const;
    Rect ToClient(const Rect& content) const { return content.Moved(-m_visible.TopLeft()); }

    const CTreeControl& m_tree;
    ControlDraw& m_dc;
    Rect m_visible;
    Color m_background;
    std::vector<CTreeItemDrawer*> m_usedDrawers;
};

}  // namespace vx
