#pragma once

#include <optional>

#include "toolkit/draw/ControlDraw.h"

namespace vx {

class CTreeControl;
class TreeItem;

// The colours that suit an item's present state.
struct TreeItemColors {
    Color text;
    Color shadow;
    Color secondText;
};

// Measures and draws the items of a tree control that are more than two texts. It must not change the tree.
class CTreeItemDrawer {
public:
    // Without `maxWidth` nothing is wrapped. `dc` is good for measuring only.
    virtual Size MeasureItem(const CTreeControl& tree, const TreeItem& item, ControlDraw& dc,
                             std::optional<int> maxWidth) = 0;
    // The background is painted already.
    virtual void DrawItem(const CTreeControl& tree, const TreeItem& item, ControlDraw& dc, const Rect& rect,
                          const TreeItemColors& colors) = 0;
    // Once after each paint in which the drawer has drawn: the time to start work that was put off.
    virtual void Flush() {}

protected:
    ~CTreeItemDrawer() = default;
};

}  // namespace vx
