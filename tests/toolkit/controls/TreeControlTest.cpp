/*
 * Runs a tree and a grid in a probe dialog through selecting, scrolling, renaming and drawing. The
 * fixture builds four rows and keeps references to them; tests change the tree directly before Run
 * and through OnWindowThread inside the script. CLoggingTree writes selection changes to the
 * shared log and lets a test decide through onCommit whether a finished edit is taken. Expected
 * positions follow from rows 20 pixels high, a view of 200 x 134 and bars 17 wide.
 */
#include "toolkit/controls/TreeControl.h"

#include "toolkit/core/ProbeDialog.h"

namespace vx::test {
namespace {

class CLoggingTree final : public CTreeControl {
public:
    CLoggingTree(CGenericControl* parent, CEventLog& log) : CTreeControl(parent, L"Tree"), m_log(log) {
        SetRect({10, 100, 210, 234});
    }

    std::function<bool(TreeItem&)> onCommit;

private:
    void OnSelectionChanged(bool byUser) override {
        const std::wstring caption = GetSelection() ? GetSelection()->caption : L"none";
        // Copies each wide character into a char, which is right only for plain ASCII captions.
        m_log.Add((byUser ? "chose:" : "moved:") + std::string(caption.begin(), caption.end()));
    }
    bool OnEditCommitted(TreeItem& item, TreeField) override { return !onCommit || onCommit(item); }

    CEventLog& m_log;
};

// A tree of 200 x 134 with the rows "group", its children "one" and "two", and "last".
class TreeControlTest : public ProbeDialogTest {
protected:
    // Without this the children would have no rows, and last would be row 1, not row 3.
    TreeControlTest() { group.SetExpanded(true); }

    static Point Row(int index) { return {100, index * 20 + 10}; }

    void RunOnTree(const std::function<void(CWindowDriver&, HWND)>& script) {
        Run([&](CWindowDriver& user, HWND window) { script(user, user.Find(window, L"Tree")); });
    }
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) tree.GetRoot().AddChild(L"more");
    }
    int ScrollY(CWindowDriver& user) {
        return user.OnWindowThread([&] { return tree.GetScrollPos().y; });
    }
    void BeginRename(CWindowDriver& user, TreeItem& item, TreeField field = TreeField::Caption) {
        EXPECT_TRUE(user.OnWindowThread([&] {
            // Logs nothing: a selection made by code is not reported, so tests that rename can
            // expect an empty log.
            tree.SetSelection(&item);
            return tree.BeginRename(field);
        }));
    }

    CLoggingTree& tree = dialog.Add<CLoggingTree>(log);
    TreeItem& group = tree.GetRoot().AddChild(L"group");
    TreeItem& one = group.AddChild(L"one");
    TreeItem& two = group.AddChild(L"two");
    TreeItem& last = tree.GetRoot().AddChild(L"last");
};

TEST_F(TreeControlTest, SelectsAndExpandsWithTheMouse) {
    two.selectable = false;
    RunOnTree([&](CWindowDriver& user, HWND view) {
        user.Click(view, Row(1));
        // Row 2 cannot be selected, and the drag after it lets go outside the tree, 200 pixels
        // wide, which takes its press back.
        user.Click(view, Row(2));
        user.Drag(view, Row(3), {250, Row(3).y});
        EXPECT_EQ(Events(user), "chose:one");
        EXPECT_NE(user.GetPixel(view, {190, Row(1).y}), user.GetPixel(view, {190, Row(0).y}));

        user.KeyDown(VK_CONTROL);
        // Ctrl and a click on the selected row clear the selection. Row(5) lies at 110, below the
        // four rows that end at 80, and reports none once more, now not as the user's choice.
        user.Click(view, Row(1));
        user.KeyUp(VK_CONTROL);
        user.Click(view, Row(5));
        EXPECT_EQ(Events(user), "chose:none moved:none");

        // Hits the expander of group. Once that is collapsed, row 1 is last; the double click
        // opens it again and row 1 is one.
        user.Click(view, Point{10, 10});
        user.Click(view, Row(1));
        EXPECT_EQ(Events(user), "chose:last") << "the expander collapses and selects nothing";
        user.DoubleClick(view, Row(0));
        user.Click(view, Row(1));
        EXPECT_EQ(Events(user), "chose:group chose:one");
    });
}

TEST_F(TreeControlTest, MovesTheSelectionByKeysAndKeepsItInView) {
    AddRows(10);
    RunOnTree([&](CWindowDriver& user, HWND view) {
        user.Click(view, Row(0));
        // The second Up is already at the top and logs nothing. Left collapses group, so Down goes
        // to last; Right expands it again, so all 14 rows count when End scrolls to the bottom.
        for (const int key : {VK_DOWN, VK_UP, VK_UP, VK_LEFT, VK_DOWN, VK_HOME, VK_RIGHT, VK_END})
            user.PressKey(key);
        EXPECT_EQ(Events(user), "chose:group moved:one moved:group moved:last moved:group moved:more");
        EXPECT_EQ(ScrollY(user), 14 * 20 - 134);

        user.PressKey(VK_HOME);
        user.KeyDown(VK_SHIFT);
        user.Wheel(view, -1);
        user.KeyUp(VK_SHIFT);
        EXPECT_EQ(Events(user), "moved:group moved:one");
        EXPECT_EQ(ScrollY(user), 0);
    });
}

TEST_F(TreeControlTest, ScrollsByWheelArrowTrackAndThumb) {
    AddRows(46);  // 1000 pixels in all, 866 of them to scroll
    RunOnTree([&](CWindowDriver& user, HWND view) {
        user.Wheel(view, -2);
        EXPECT_EQ(ScrollY(user), 32);
        // The lower arrow, 117 to 134, scrolls by a quarter of the view, 134 / 4 = 33; the track
        // above it by a whole view.
        user.Click(view, Point{190, 125});
        EXPECT_EQ(ScrollY(user), 32 + 33);
        user.Click(view, Point{190, 110});
        EXPECT_EQ(ScrollY(user), 32 + 33 + 134);

        user.MoveTo(view, Point{190, 8});
        user.Press();
        user.WaitUntil("the held arrow to reach the top", [&] { return tree.GetScrollPos().y == 0; });
        user.Release();

        // At the top the thumb begins at 17, so 20 grips it. The drag still counts when the
        // pointer leaves the bar sideways, and 130 is beyond the thumb's travel, hence the full
        // 866.
        user.Drag(view, {190, 20}, {100, 130});
        EXPECT_EQ(ScrollY(user), 866);
        EXPECT_EQ(Events(user), "") << "a drag that ends over the rows selects nothing";

        user.OnWindowThread([&] {
            tree.GetRoot().RemoveAllChildren();
            tree.Invalidate();
        });
        EXPECT_EQ(ScrollY(user), 0);
    });
}

TEST_F(TreeControlTest, WrapsSecondTextsClearOfTheScrollBar) {
    one.secondText = L"a second text that is far too long for a single line of this narrow list";
    AddRows(10);
    RunOnTree([&](CWindowDriver& user, HWND) {
        user.OnWindowThread([&] {
            EXPECT_GT(tree.GetRows()[1].rect.Height(), 20 + 2 * 11 + 4);
            // Texts wrap at 200 - 17 = 183. Wrapped at 200 they would be too wide beside the
            // vertical bar and call for a horizontal one, which would lower the visible height to
            // 117.
            EXPECT_EQ(tree.GetContentSize().width, 183);
            EXPECT_EQ(tree.GetVisibleSize(), (Size{183, 134}));
        });
    });
}

TEST_F(TreeControlTest, RenamesInPlace) {
    RunOnTree([&](CWindowDriver& user, HWND view) {
        BeginRename(user, one);
        user.Type(L"Uno");
        user.PressKey(VK_RETURN);
        user.PressKey(VK_RETURN, {VK_CONTROL});
        EXPECT_EQ(user.GetFocus(), view);

        BeginRename(user, two);
        user.Type(L"dropped");
        user.PressKey(VK_ESCAPE);
        EXPECT_EQ(Events(user), "") << "neither key reaches the dialog";

        BeginRename(user, last, TreeField::SecondText);
        user.Type(L"x");
        // In a second text Return starts a new line, so the edit is still open for the y; the
        // click on another control ends and keeps it.
        user.PressKey(VK_RETURN);
        user.Type(L"y");
        const HWND other = user.Find(GetParent(view), L"a");
        user.Click(other);
        EXPECT_EQ(user.GetFocus(), other);
    });
    EXPECT_EQ(one.caption, L"Uno");
    EXPECT_EQ(two.caption, L"two");
    EXPECT_EQ(last.secondText, L"x\r\ny");
}

TEST_F(TreeControlTest, ARefusedEditGoesOnWithTheTypedText) {
    int refusals = 0;
    tree.onCommit = [&](TreeItem& item) {
        ++refusals;
        // The item already holds the typed text while this is asked; after the refusals and Escape
        // it reads one again.
        MessageBoxW(dialog.GetWindow(), item.caption.c_str(), L"Refused", MB_OK);
        return false;
    };
    RunOnTree([&](CWindowDriver& user, HWND view) {
        BeginRename(user, one);
        const HWND box = user.FindByClass(view, L"Edit");
        user.Type(L"taken");
        user.PressKey(VK_RETURN, {VK_CONTROL});
        EXPECT_EQ(user.AnswerMessageBox(IDOK), L"taken");
        user.WaitUntil("the focus to return", [&] { return GetFocus() == box; });

        // Taking the focus away commits too and is refused in turn; the click must then neither
        // select row 3 nor keep the mouse captured.
        user.Click(view, Row(3));
        EXPECT_EQ(user.AnswerMessageBox(IDOK), L"taken");
        user.WaitUntil("the focus to return again", [&] { return GetFocus() == box; });
        EXPECT_EQ(user.OnWindowThread([] { return GetCapture(); }), nullptr);
        EXPECT_EQ(user.GetText(box), L"taken");
        GUITHREADINFO input{.cbSize = sizeof input};
        GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &input);
        EXPECT_EQ(input.hwndCaret, box);

        user.PressKey(VK_ESCAPE);
        user.WaitForClose(box);
        EXPECT_EQ(Events(user), "");
    });
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(one.caption, L"one");
}

TEST_F(TreeControlTest, RemovingAnItemEndsItsSelectionAndItsRenaming) {
    tree.onCommit = [&](TreeItem&) {
        // Removes the very item being renamed, so the control must not go back to it after the
        // refusal.
        group.RemoveAllChildren();
        return false;
    };
    RunOnTree([&](CWindowDriver& user, HWND view) {
        BeginRename(user, one);
        const HWND box = user.FindByClass(view, L"Edit");
        user.PressKey(VK_RETURN, {VK_CONTROL});
        user.WaitForClose(box);
        EXPECT_EQ(user.OnWindowThread([&] { return tree.GetSelection(); }), nullptr);
    });
}

class CCountingDrawer final : public CTreeItemDrawer {
public:
    explicit CCountingDrawer(CEventLog& log) : m_log(log) {}

    Size MeasureItem(const CTreeControl&, const TreeItem&, ControlDraw&, std::optional<int>) override {
        return {120, 90};
    }
    void DrawItem(const CTreeControl&, const TreeItem& item, ControlDraw&, const Rect& rect,
                  const TreeItemColors&) override {
        m_log.Add(std::to_string(item.value) + "@" + std::to_string(rect.left));
    }
    void Flush() override { m_log.Add("flush"); }

private:
    CEventLog& m_log;
};

TEST_F(TreeControlTest, AGridDrawsOnlyItsVisibleCellsAndThenFlushes) {
    CCountingDrawer drawer(log);
    auto& grid = dialog.Add<CTreeControl>(L"Grid", TreeMode::Grid);
    grid.SetRect({220, 100, 390, 220});
    for (int i = 0; i < 5; ++i) grid.GetRoot().AddChild(L"cell", i).drawer = &drawer;
    Run([&](CWindowDriver& user, HWND window) {
        const HWND view = user.Find(window, L"Grid");
        user.Click(view, Point{130, 40});
        user.PressKey(VK_RIGHT);  // brings 240..360 into the 170 pixels
        // From 360 - 170 = 190 a notch of 16 goes on to 206. Cell 1 then begins at 120 - 206 =
        // -86, cells 2 and 3 at 34 and 154; cell 0 ends at -86 and cell 4 begins at 274, both out
        // of view.
        user.Wheel(view, -1);
        const std::string painted = user.OnWindowThread([&] {
            // Discards what earlier paints have logged. The second Take follows directly, so
            // Invalidate has to draw before it returns.
            log.Take();
            grid.Invalidate();
            return log.Take();
        });
        EXPECT_EQ(painted, "1@-86 2@34 3@154 flush");
    });
}

}  // namespace
}  // namespace vx::test
