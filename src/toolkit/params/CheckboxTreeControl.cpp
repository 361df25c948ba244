#include "toolkit/params/CheckboxTreeControl.h"

#include <algorithm>

#include "toolkit/params/CheckMark.h"

namespace vx {
namespace {

constexpr int kMixed = -1;
constexpr int kBoxArea = 16;

// Between the expander and the text, in content coordinates.
Rect GetBoxArea(const TreeRow& row) {
    return Rect::At({row.ExpanderRect().right, row.rect.top + (kTreeLineHeight - kBoxArea) / 2},
                    {kBoxArea, kBoxArea});
}

int SummarizeChildren(const TreeItem& parent) {
    for (const int state : {0, 1}) {
        if (std::ranges::all_of(parent.GetChildren(),
                                [=](const auto& child) { return child->checked == state; }))
            return state;
    }
    return kMixed;
}

void Toggle(TreeItem& item) {
    item.checked = item.checked == 0;
    for (const auto& child : item.GetChildren()) child->checked = item.checked;
    for (TreeItem* parent = item.GetParent(); parent->GetParent(); parent = parent->GetParent())
        parent->checked = SummarizeChildren(*parent);
}

}  // namespace

void CCheckboxTreeControl::OnPaintContent(ControlDraw& dc, const Rect& visible) {
    CTreeControl::OnPaintContent(dc, visible);
    for (const TreeRow& row : GetRows()) {
        const Rect area = GetBoxArea(row);
        if (Intersection(area, visible).IsEmpty()) continue;
        DrawCheckBox(dc, GetCheckBoxRect(area.Moved(-visible.TopLeft()), FontStyle::Normal),
                     row.item->checked, IsEnabled());
    }
}

TreeItem* CCheckboxTreeControl::FindBoxAt(Point content) {
    if (!GetVisibleRect().Contains(content)) return nullptr;
    const std::vector<TreeRow>& rows = GetRows();
    const auto found =
        std::ranges::find_if(rows, [=](const TreeRow& row) { return GetBoxArea(row).Touches(content); });
    return found == rows.end() ? nullptr : found->item;
}

void CCheckboxTreeControl::OnContentLButtonUp(Point client, Point content) {
    TreeItem* item = FindBoxAt(content);
    if (!item) return CTreeControl::OnContentLButtonUp(client, content);
    Toggle(*item);
    Invalidate();
    OnCheckChanged();
}

// On a box a double click is just two clicks.
void CCheckboxTreeControl::OnContentLButtonDblClk(Point client, Point content) {
    if (!FindBoxAt(content)) CTreeControl::OnContentLButtonDblClk(client, content);
}

}  // namespace vx
