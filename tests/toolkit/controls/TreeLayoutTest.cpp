/*
 * Checks how a tree of items becomes rows, and how points, scroll positions and selection moves
 * map onto those rows. The fixture is itself the observer that its root item reports to, and its
 * hooks do nothing. A test adds items, calls LayOut and then queries the layout, so after a change
 * to the tree it must call LayOut again before it looks.
 */
#include "toolkit/controls/TreeLayout.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

class TreeLayoutTest : public testing::Test, public CTreeObserver {
protected:
    // Every item has the same size.
    void LayOut(TreeMode mode, Size itemSize, int indent = 0) {
        layout.Build(root, mode, indent);
        // Called once for each row, from top to bottom. The widths pile up over several layouts
        // until a test clears them.
        layout.Arrange(200, [&](const TreeItem&, std::optional<int> maxWidth) {
            offeredWidths.push_back(maxWidth);
            return itemSize;
        });
    }

    const TreeItem* ItemAt(Point point) const {
        const TreeRow* row = layout.HitTest(point);
        return row ? row->item : nullptr;
    }

    void OnTreeChanged() override {}
    void OnRemovingChildren(const TreeItem&) override {}

    // Members are destroyed in reverse order, so the layout goes before the items that its rows
    // point at.
    TreeItem root{*this};
    CTreeLayout layout;
    std::vector<std::optional<int>> offeredWidths;
};

TEST_F(TreeLayoutTest, ListsTheChildrenOfExpandedItemsIndented) {
    TreeItem& group = root.AddChild(L"group");
    TreeItem& child = group.AddChild(L"child");
    TreeItem& last = root.AddChild(L"last");

    LayOut(TreeMode::List, {100, 20});
    // The collapsed group hides its child, so y = 20 is the first pixel of the second row. A row
    // is also hit far to the right of its content.
    EXPECT_EQ(ItemAt({999, 20}), &last);
    EXPECT_EQ(layout.GetContentSize(), (Size{128, 40}));

    group.SetExpanded(true);
    offeredWidths.clear();
    LayOut(TreeMode::WrappedList, {100, 20}, 10);
    EXPECT_EQ(ItemAt({0, 20}), &child);
    EXPECT_EQ(ItemAt({0, 60}), nullptr);
    EXPECT_EQ(layout.GetContentSize(), (Size{200, 60}));
    // The nested row is offered 20 less than its neighbours: 162 - 20 = 142.
    EXPECT_EQ(offeredWidths, (std::vector<std::optional<int>>{162, 142, 162}));
}

TEST_F(TreeLayoutTest, PutsCellsWithoutGroupsInOneStrip) {
    for (int i = 0; i < 3; ++i) root.AddChild(L"cell");
    LayOut(TreeMode::Grid, {120, 90});

    EXPECT_EQ(layout.GetContentSize(), (Size{360, 90}));
    EXPECT_EQ(ItemAt({250, 40}), root.GetChild(2));
    EXPECT_EQ(ItemAt({250, 95}), nullptr);
    EXPECT_EQ(ItemAt({360, 40}), nullptr);
    // The third cell spans 240 to 360, so a view 200 wide has to start at 360 - 200 = 160.
    EXPECT_EQ(layout.GetScrollToReveal(layout.GetRows()[2], {0, 0, 200, 90}), (Point{160, 0}));
}

TEST_F(TreeLayoutTest, ShrinksACollapsedGroupOfCellsToItsHeader) {
    TreeItem& collapsed = root.AddChild(L"collapsed");
    collapsed.AddChild(L"hidden");
    TreeItem& expanded = root.AddChild(L"expanded");
    TreeItem& cell = expanded.AddChild(L"cell");
    expanded.SetExpanded(true);
    LayOut(TreeMode::Grid, {120, 90});

    // Two headers of 20 and one cell of 90 add up to 130; the hidden cell adds nothing.
    EXPECT_EQ(layout.GetContentSize(), (Size{120, 130}));
    EXPECT_EQ(ItemAt({150, 19}), &collapsed);
    EXPECT_EQ(ItemAt({0, 20}), &expanded);
    EXPECT_EQ(ItemAt({0, 40}), &cell);
}

TEST_F(TreeLayoutTest, MovesOverWhatIsNotSelectable) {
    LayOut(TreeMode::List, {});
    EXPECT_EQ(layout.FindNeighbor(nullptr, SelectionMove::Last), nullptr);

    // Only items 1 and 3 can be selected, so a move has to skip 0, 2 and 4.
    for (int i = 0; i < 5; ++i) root.AddChild(L"item").selectable = i % 2 == 1;
    LayOut(TreeMode::List, {100, 20});
    const struct {
        int from;
        SelectionMove move;
        int to;  // -1: none
    } cases[] = {{-1, SelectionMove::Next, 1},    {3, SelectionMove::First, 1},
                 {1, SelectionMove::Last, 3},     {1, SelectionMove::Next, 3},
                 {3, SelectionMove::Previous, 1}, {1, SelectionMove::Previous, -1},
                 {3, SelectionMove::Next, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(layout.FindNeighbor(root.GetChild(c.from), c.move), root.GetChild(c.to)) << &c - cases;
}

TEST_F(TreeLayoutTest, ScrollsNoFurtherThanARowNeeds) {
    for (int i = 0; i < 5; ++i) root.AddChild(L"item");
    LayOut(TreeMode::List, {100, 50});
    // This row spans 100 to 150. A view 80 high that lies above it moves down to 150 - 80 = 70,
    // and one that starts below its top moves up to 100.
    const TreeRow& third = layout.GetRows()[2];

    EXPECT_EQ(layout.GetScrollToReveal(third, {7, 90, 57, 170}), (Point{7, 90}));
    EXPECT_EQ(layout.GetScrollToReveal(third, {7, 0, 57, 80}), (Point{7, 70}));
    EXPECT_EQ(layout.GetScrollToReveal(third, {7, 120, 57, 200}), (Point{7, 100}));
    EXPECT_EQ(layout.GetScrollToReveal(third, {7, 0, 57, 30}), (Point{7, 100})) << "taller than the view";
}

}  // namespace
}  // namespace vx
