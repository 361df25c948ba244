#include <string>

#include "gallery/Sections.h"
#include "toolkit/controls/PushButton.h"
#include "toolkit/controls/TreeControl.h"
#include "toolkit/core/ContextMenuProvider.h"
#include "toolkit/core/GenericContainer.h"
#include "toolkit/core/Keyboard.h"

namespace vx {
namespace {

TreeItem& AddGroup(CTreeControl& tree, const wchar_t* name, bool expanded) {
    TreeItem& group = tree.GetRoot().AddChild(name);
    group.header = true;
    group.SetExpanded(expanded);
    return group;
}

// The tree's context menu. Its keys work while the tree has the focus.
constexpr CommandId kExpandAll{1};
constexpr CommandId kCollapseAll{2};
constexpr Accelerator kExpandAllKey{Accelerator::Ctrl, VK_OEM_PLUS};
constexpr Accelerator kCollapseAllKey{Accelerator::Ctrl, VK_OEM_MINUS};

class CTreeMenu final : public CContextMenuProvider {
    void FillMenu(CContextMenu& menu) override {
        menu.AppendItem(L"Expand All", static_cast<int>(kExpandAll), kExpandAllKey);
        menu.AppendItem(L"Collapse All", static_cast<int>(kCollapseAll), kCollapseAllKey);
    }
};

class CGalleryTree final : public CTreeControl {
public:
    explicit CGalleryTree(CGenericControl* parent) : CTreeControl(parent, L"Tree") {
        SetContextMenuProvider(GetContextMenuProvider<CTreeMenu>());
    }

    void OnCommand(CGenericControl* sender, std::optional<Point> point, CommandId id) override {
        if (id == kExpandAll || id == kCollapseAll)
            ExpandAll(id == kExpandAll);
        else
            CTreeControl::OnCommand(sender, point, id);
    }

    bool OnKeyDown(int key) override {
        if (IsCtrlDown() && (key == kExpandAllKey.key || key == kCollapseAllKey.key)) {
            ExpandAll(key == kExpandAllKey.key);
            return true;
        }
        return CTreeControl::OnKeyDown(key);
    }

private:
    void ExpandAll(bool expanded) {
        TreeItem& root = GetRoot();
        for (int index = 0; index < root.GetChildCount(); ++index)
            root.GetChild(index)->SetExpanded(expanded);
        Invalidate();
    }
};

// Its cells are greys, with the level as their value.
class CSwatchGrid final : public CTreeControl, private CTreeItemDrawer {
public:
    explicit CSwatchGrid(CGenericControl* parent) : CTreeControl(parent, L"Grid", TreeMode::Grid) {
        AddSwatches(AddGroup(*this, L"Shadows", true), 0);
        AddSwatches(AddGroup(*this, L"Highlights", true), 128);
        SetSelection(GetRoot().GetChild(0)->GetChild(1));
    }

private:
    void AddSwatches(TreeItem& group, int firstLevel) {
        for (int level = firstLevel; level < firstLevel + 128; level += 16)
            group.AddChild(std::to_wstring(level), level).drawer = this;
    }

    Size MeasureItem(const CTreeControl&, const TreeItem&, ControlDraw&, std::optional<int>) override {
        return {48, 48};
    }

    void DrawItem(const CTreeControl&, const TreeItem& item, ControlDraw& dc, const Rect& rect,
                  const TreeItemColors& colors) override {
        const int textTop = rect.bottom - 16;
        dc.FillRect({rect.left + 4, rect.top + 4, rect.right - 4, textTop},
                    GrayColor(static_cast<int>(item.value)));
        dc.DrawText(item.caption, {rect.left, textTop, rect.right, rect.bottom},
                    {.font = FontStyle::Small, .color = colors.text, .align = TextAlign::Center});
    }
};

}  // namespace

void AddTreesSection(CGenericContainer& column) {
    auto& tree = column.Add<CGalleryTree>();
    tree.SetHeight(170);
    TreeItem& studio = AddGroup(tree, L"Studio", true);
    studio.AddChild(L"Soft Light").secondText =
        L"A second text wraps to the width of the list, however long it is.";
    tree.SetSelection(&studio.AddChild(L"Hard Light"));
    AddGroup(tree, L"Archive", false).AddChild(L"Candlelight");
    TreeItem& outdoors = AddGroup(tree, L"Outdoors", true);
    for (const wchar_t* name : {L"Dawn", L"Noon", L"Dusk"}) outdoors.AddChild(name);

    column.Add<CPushButton>(L"Rename", [&tree] { tree.BeginRename(TreeField::Caption); }).SetHeight(23);
    column.Add<CPushButton>(L"Edit Second Text", [&tree] { tree.BeginRename(TreeField::SecondText); })
        .SetHeight(23);
    column.Add<CSwatchGrid>().SetHeight(130);
}

}  // namespace vx
