/*
 * Checks the arithmetic of layouts and the references into a control tree, without opening a
 * window. Containers get children with preferred sizes, are measured or laid out, and the
 * resulting rectangles are compared with worked values. Measuring and laying out must agree, since
 * a caller may reserve the measured length before it places anything.
 */
#include <gtest/gtest.h>

#include "toolkit/core/DialogGeometry.h"
#include "toolkit/core/GenericContainer.h"

namespace vx::test {
namespace {

constexpr Rect kBounds{0, 0, 200, 100};

TEST(Layout, StacksInEveryDirection) {
    // The children are 40 x 20, 60 x 30 and 20 x 10 with gaps of 5, so they take 20 + 5 + 30 + 5 +
    // 10 = 70 down or 130 across. BottomUp and RightToLeft keep the order of the children and push
    // the whole stack to the far end, so it starts at 100 - 70 = 30 or 200 - 130 = 70.
    const struct {
        Arrangement arrangement;
        Rect expected[3];
        int length;
    } cases[] = {
        {Arrangement::TopDown, {{0, 0, 200, 20}, {0, 25, 200, 55}, {0, 60, 200, 70}}, 70},
        {Arrangement::BottomUp, {{0, 30, 200, 50}, {0, 55, 200, 85}, {0, 90, 200, 100}}, 70},
        {Arrangement::LeftToRight, {{0, 0, 40, 100}, {45, 0, 105, 100}, {110, 0, 130, 100}}, 130},
        {Arrangement::RightToLeft, {{70, 0, 110, 100}, {115, 0, 175, 100}, {180, 0, 200, 100}}, 130},
        {Arrangement::Overlay, {kBounds, kBounds, kBounds}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrangement));
        CGenericContainer box(nullptr);
        for (const int height : {20, 30, 10}) box.Add<CGenericControl>().SetPreferredSize(2 * height, height);

        EXPECT_EQ(box.MeasureChildren(c.arrangement, 5), c.length);
        EXPECT_EQ(box.GetChild(0)->GetRect(), Rect{}) << "measuring moves nothing";
        box.LayoutChildren(kBounds, c.arrangement, 5);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(box.GetChild(i)->GetRect(), c.expected[i]) << i;
    }
}

TEST(Layout, AlignsWithMarginAndInsets) {
    const struct {
        Align align;
        Rect expected;
    } cases[] = {
        {Align::Fill, {4, 4, 196, 96}},      {Align::Start, {5, 6, 55, 31}},
        {Align::End, {140, 64, 190, 89}},    {Align::Center, {75, 37, 125, 62}},
        {Align::FillInset, {5, 6, 190, 89}},
    };
    for (const auto& c : cases) {
        // The margin of 4 applies to Fill, and the insets come on top for Start, End and
        // FillInset. Start begins at 4 + 1 = 5 and End stops at 200 - 4 - 6 = 190. Center ignores
        // the insets, and (100 - 25) / 2 is rounded down to 37.
        const Placement placement{c.align, c.align, {50, 25}, 4, {1, 2, 6, 7}};
        EXPECT_EQ(CStackLayout(kBounds, Arrangement::Overlay, 0).Place(placement), c.expected)
            << static_cast<int>(c.align);
    }
}

TEST(Layout, SkippedChildrenTakeNoRoom) {
    CGenericContainer outer(nullptr);
    auto& box = outer.Add<CGenericContainer>();
    box.Add<CGenericControl>().SetPreferredSize(10, 10).SetExcluded(true);
    box.Add<CGenericControl>().SetPreferredSize(20, 20).SetHorzAlign(Align::Manual);
    box.Add<CGenericControl>().SetPreferredSize(30, 30);

    // Only the last child counts, and the two skipped ones leave no gaps either.
    EXPECT_EQ(box.MeasureChildren(Arrangement::TopDown, 5), 30);
    // Across, the second child counts again: 20 + 5 + 30 = 55.
    EXPECT_EQ(box.MeasureChildren(Arrangement::LeftToRight, 5), 55) << "only the alignment across counts";
    outer.SetExcluded(true);
    // An excluded parent makes its whole branch count as excluded, although the last child's own
    // flag is not set.
    EXPECT_EQ(box.MeasureChildren(Arrangement::TopDown, 5), 0);
}

TEST(Layout, CentresAWindowWithinTheWorkArea) {
    const Rect work{100, 0, 2020, 1040};
    EXPECT_EQ(CenterInWorkArea({300, 200}, {}, work), (Rect{910, 420, 1210, 620}));
    // A window wider than the work area is cut to its width of 1920.
    EXPECT_EQ(CenterInWorkArea({3000, 200}, {}, work), (Rect{100, 420, 2020, 620}));
    // The second size is a lower bound that wins over the work area, so 2000 sticks out by 40 on
    // both sides.
    EXPECT_EQ(CenterInWorkArea({300, 200}, {2000, 0}, work), (Rect{60, 420, 2060, 620}));
}

TEST(ControlTree, DeletingAChildClearsTheReferencesToItsWholeBranch) {
    CGenericContainer root(nullptr);
    const TWeakRef last(&root.Add<CGenericControl>());
    // Inserted in front, so the first control moves to index 1.
    auto& branch = root.InsertChild(0, std::make_unique<CGenericContainer>(&root));
    const TWeakRef leaf(&branch.Add<CGenericControl>());
    TWeakRef<CGenericControl> copy = last;
    // Both references are pointed at another control after their creation, since clearing must
    // follow the current target and not the first one.
    copy = leaf;
    TWeakRef<CGenericControl> moved = leaf;
    moved = last;

    // There are two children, so index 2 is out of range and nothing is deleted.
    EXPECT_FALSE(root.DeleteChild(2));
    EXPECT_TRUE(root.DeleteChild(0));
    EXPECT_FALSE(leaf || copy);
    EXPECT_EQ(moved.Get(), root.GetChild(0));
    EXPECT_EQ(last.Get(), root.GetChild(0));
}

}  // namespace
}  // namespace vx::test
