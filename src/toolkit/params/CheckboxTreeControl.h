#pragma once

#include "toolkit/controls/TreeControl.h"

namespace vx {

// A list with a checkbox on every row, showing the item's `checked`. Checking an item checks its direct
// children, and every parent shows whether all, none or some of its children are checked.
class CCheckboxTreeControl : public CTreeControl {
public:
    CCheckboxTreeControl(CGenericControl* parent, std::wstring_view caption)
        : CTreeControl(parent, caption, TreeMode::WrappedList) {}

protected:
    // The user has clicked a box. May change or empty the tree.
    virtual void OnCheckChanged() {}

    int GetItemIndent() const override { return kTreeLevelIndent; }
    void OnPaintContent(ControlDraw& dc, const Rect& visible) override;
    void OnContentLButtonUp(Point client, Point content) override;
    void OnContentLButtonDblClk(Point client, Point content) override;

private:
    TreeItem* FindBoxAt(Point content);
};

}  // namespace vx
