/*
 * Checks the push button's clicks, look, auto-repeat and deletion by its own action, the split of
 * a button face between image and caption, and a spin control built as a small counter. All but
 * the face test add their controls to the probe dialog before Run, then play real input and
 * compare the event log, pixels or the counter. Reading the events also empties the log, so each
 * comparison covers only what happened since the one before.
 */
#include <chrono>

#include "toolkit/controls/PushButton.h"
#include "toolkit/controls/SpinDropDown.h"
#include "toolkit/core/ProbeDialog.h"

namespace vx::test {
namespace {

using ButtonTest = ProbeDialogTest;

TEST_F(ButtonTest, OnlyAReleaseOverAnEnabledButtonIsAClick) {
    auto& help = dialog.Add<CPushButton>(L"Help");
    help.SetCommandId(CommandId::Help).SetRect({10, 100, 90, 124});
    Run([&](CWindowDriver& user, HWND window) {
        const HWND button = user.Find(window, L"Help");
        // The button is 80 by 24. A release at x 81 misses it, while one at 80,24, on its far
        // corner, still counts.
        user.Drag(button, {5, 5}, {81, 5});
        EXPECT_EQ(Events(user), "");
        user.Drag(button, {5, 5}, {80, 24});
        EXPECT_EQ(Events(user), "command141");
        user.DoubleClick(button);
        EXPECT_EQ(Events(user), "command141 command141");

        // Pressed while enabled, in the middle where the double click left the cursor, and
        // disabled before the release.
        user.Press();
        user.OnWindowThread([&] { help.Enable(false); });
        user.Release();
        EXPECT_EQ(Events(user), "");
    });
}

TEST_F(ButtonTest, ShowsThatItIsHotAndThatItIsPressed) {
    dialog.Add<CPushButton>(L"Flat").SetButtonKind(ButtonKind::Flat).SetRect({10, 100, 90, 124});
    Run([&](CWindowDriver& user, HWND window) {
        const HWND button = user.Find(window, L"Flat");
        const auto face = [&] { return user.GetPixel(button, {6, 6}); };
        const COLORREF resting = face();
        user.MoveTo(button);
        const COLORREF hot = face();
        EXPECT_NE(hot, resting);
        user.Press();
        EXPECT_NE(face(), hot);
        // Leaves the button while the mouse is held, so the release falls outside and neither the
        // hot nor the pressed look may remain.
        user.MoveTo(window, Point{200, 200});
        user.Release();
        EXPECT_EQ(face(), resting);
    });
}

TEST_F(ButtonTest, AnActionMayDeleteItsButton) {
    // The count before the addition is the index that the new child gets.
    const int index = dialog.GetChildCount();
    auto& button = dialog.Add<CPushButton>(L"Once", [&, index] {
        dialog.DeleteChild(index);
        log.Add("deleted");
    });
    button.SetRect({10, 100, 90, 124});
    Run([&](CWindowDriver& user, HWND window) {
        user.Click(user.Find(window, L"Once"));
        // Another control must still get its clicks once the clicked button is gone.
        user.Click(user.Find(window, L"a"), Point{1, 1});
        EXPECT_EQ(Events(user), "deleted a.down(1,1) a.up(1,1)");
    });
}

TEST(ButtonFace, GivesTheImageASquareAndTheCaptionTheRest) {
    const struct {
        Rect face;
        ImagePosition position;
        bool centered;
        Rect image, caption;
    } cases[] = {
        {{2, 2, 78, 22}, ImagePosition::Left, false, {2, 2, 22, 22}, {24, 2, 78, 22}},
        {{2, 2, 78, 22}, ImagePosition::Left, true, {4, 2, 24, 22}, {26, 2, 78, 22}},
        {{2, 2, 78, 22}, ImagePosition::Right, true, {56, 2, 76, 22}, {2, 2, 54, 22}},
        {{2, 2, 32, 62}, ImagePosition::Above, false, {2, 2, 32, 32}, {2, 34, 32, 62}},
    };
    // In the first case the face is 76 by 20, so the image takes a square of 20, from 2 to 22, and
    // the caption starts at 24 after a gap of 2. In the last the image stands above, so the width
    // of 30 sets its side and the caption starts at 34.
    for (const auto& c : cases) {
        const ButtonFaceLayout layout = SplitButtonFace(c.face, c.position, c.centered);
        EXPECT_EQ(layout.image, c.image) << &c - cases;
        EXPECT_EQ(layout.caption, c.caption) << &c - cases;
    }
}

// Counts between 0 and a limit.
class CCounter final : public CSpinDropDown {
public:
    explicit CCounter(CGenericControl* parent) : CSpinDropDown(parent) {
        GetPreviousButton().SetTooltip(L"More");
        GetNextButton().SetTooltip(L"Less");
        SetRect({10, 100, 90, 124});
    }

    int count = 0;
    int limit = 3;

private:
    // Does not check the range itself. That rests on a button being disabled when its direction
    // has nowhere to go, so both are refreshed after each step.
    void Change(int by) {
        count += by;
        UpdateSpinButtons();
    }
    void SpinPrevious() override { Change(1); }
    void SpinNext() override { Change(-1); }
    bool CanSpinPrevious() const override { return count < limit; }
    bool CanSpinNext() const override { return count > 0; }
};

// A double click is one click: the spin buttons give it no meaning of its own.
TEST_F(ButtonTest, ASpinButtonStepsOnTheClickWhileItHasSomewhereToGo) {
    auto& counter = dialog.Add<CCounter>();
    Run([&](CWindowDriver& user, HWND window) {
        const auto count = [&] { return user.OnWindowThread([&] { return counter.count; }); };
        const HWND more = user.Find(window, L"More");
        const HWND less = user.Find(window, L"Less");
        EXPECT_FALSE(IsWindowEnabled(less));
        user.MoveTo(more);
        user.Press();
        EXPECT_EQ(count(), 0);
        user.Release();
        EXPECT_EQ(count(), 1);
        user.DoubleClick(more);
        EXPECT_EQ(count(), 2);
        user.DoubleClick(more);
        EXPECT_EQ(count(), 3);
        EXPECT_FALSE(IsWindowEnabled(more));
        user.Click(less);
        EXPECT_EQ(count(), 2);
    });
}

TEST_F(ButtonTest, AnAutoRepeatButtonStepsAtOnceThenPausesThenRepeats) {
    auto& counter = dialog.Add<CCounter>();
    counter.GetPreviousButton().SetAutoRepeat();
    counter.limit = 4;
    Run([&](CWindowDriver& user, HWND window) {
        const HWND more = user.Find(window, L"More");
        user.DoubleClick(more);
        EXPECT_EQ(user.OnWindowThread([&] { return counter.count; }), 1);

        user.MoveTo(more, Point{2, 2});
        const auto start = std::chrono::steady_clock::now();
        user.Press();
        // The press itself steps from 1 to 2, and two repeats reach the limit of 4. The condition
        // runs on the window thread, so it may read the counter directly.
        user.WaitUntil("two repeats", [&] { return counter.count == 4; });
        // Only a lower bound, since a busy machine can stretch the wait.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(550));
        user.Release();
        EXPECT_FALSE(IsWindowEnabled(more));
    });
}

}  // namespace
}  // namespace vx::test
