/*
 * Sends real mouse and keyboard input to a dialog of probes and checks which control or dialog
 * hook receives it. A test sets switches and actions on the probes, acts through the driver and
 * compares the log. Events empties the log, so each comparison covers only what came since the one
 * before. State that the dialog uses while it is open is changed on its own thread.
 */
#include "toolkit/core/ProbeDialog.h"

#include <commctrl.h>

#include <stdexcept>

#include "toolkit/controls/TextBox.h"

namespace vx::test {
namespace {

using InputRouting = ProbeDialogTest;

TEST_F(InputRouting, APressedControlKeepsTheMouseUntilTheRelease) {
    a.logsHover = true;
    Run([&](CWindowDriver& user, HWND window) {
        const HWND first = user.Find(window, L"a");
        user.MoveTo(first, Point{5, 6});
        user.Press();
        // The point is relative to a, so it lies at (160,30) in the dialog, inside b.
        user.MoveTo(first, Point{150, 20});  // over b
        EXPECT_EQ(Events(user), "a.enter a.down(5,6)");
        EXPECT_TRUE(user.OnWindowThread([&] { return a.IsCaptured() && a.IsHot(); }));
        EXPECT_EQ(a.lastDrag, (Point{150, 20}));
        user.Release();
        // The leave event waits for the release, although the mouse left a long before.
        EXPECT_EQ(Events(user), "a.up(150,20) a.leave");

        user.DoubleClick(user.Find(window, L"b"), Point{1, 2});
        // The second press of a double click arrives as a double click, not as another down, but
        // it still has its own up.
        EXPECT_EQ(Events(user), "b.down(1,2) b.up(1,2) b.double b.up(1,2)");
    });
}

TEST_F(InputRouting, AReleaseGoesOnlyToTheControlThatWasPressed) {
    Run([&](CWindowDriver& user, HWND window) {
        user.Drag(window, {20, 250}, {20, 20});  // ends on a
        EXPECT_EQ(Events(user), "");

        user.MoveTo(user.Find(window, L"b"), Point{1, 2});
        user.Press();
        // Capture belongs to a thread, so only the window's thread can give it up. After that b
        // hears that it lost the mouse and gets no up.
        user.OnWindowThread([] { ReleaseCapture(); });
        user.Release();
        EXPECT_EQ(Events(user), "b.down(1,2) b.lost") << "the mouse was taken away in between";
    });
}

TEST_F(InputRouting, AMoveThatGoesNowhereIsNoDrag) {
    Run([&](CWindowDriver& user, HWND window) {
        user.MoveTo(user.Find(window, L"a"), Point{5, 6});
        user.Press();
        // Control a starts at (10,10), so (15,16) in the dialog is the very point (5,6) where the
        // button went down. Windows can send such moves without any motion, and they must not
        // count as a drag.
        user.OnWindowThread([&] { PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(15, 16)); });
        user.Release();
    });
    EXPECT_EQ(a.lastDrag, Point{});
}

TEST_F(InputRouting, ATextBoxInsideAnotherControlKeepsItsOwnCursor) {
    auto& box = a.Add<CTextBox>();
    box.SetRect({20, 20, 100, 40});
    Run([&](CWindowDriver& user, HWND) {
        user.MoveTo(box.GetWindow());
        // GetCursor reports the cursor of the calling thread, so it is asked on the window's
        // thread.
        EXPECT_EQ(user.OnWindowThread(GetCursor), LoadCursorW(nullptr, IDC_IBEAM));
    });
}

TEST_F(InputRouting, AltAloneDoesNotHandTheKeysToTheWindowMenu) {
    const bool resizable = true;
    Run(
        [&](CWindowDriver& user, HWND) {
            user.PressKey(VK_MENU);
            user.PressKey('Z');
            // If Alt alone had opened the window menu, that menu would have swallowed the Z and
            // the log would be empty.
            EXPECT_EQ(Events(user), "Z");
        },
        resizable);
}

TEST_F(InputRouting, TheInnermostUsableControlIsHit) {
    auto& group = dialog.Add<CProbe>(log, 'g', Rect{100, 100, 300, 200});
    // The rectangles of nested controls are relative to the dialog, not to their parent. The point
    // (13,14) in g is (113,114) there, which is (3,4) in i.
    auto& inner = group.Add<CProbe>(log, 'i', Rect{110, 110, 210, 130});
    Run([&](CWindowDriver& user, HWND window) {
        user.Click(user.Find(window, L"g"), Point{13, 14});
        EXPECT_EQ(Events(user), "i.down(3,4) i.up(3,4)");
        user.OnWindowThread([&] { inner.Enable(false); });
        user.Click(user.Find(window, L"g"), Point{13, 14});
        EXPECT_EQ(Events(user), "g.down(13,14) g.up(13,14)");
        user.Click(window, Point{20, 250});
        // A press on the bare dialog is reported to g, the control clicked last.
        EXPECT_EQ(Events(user), "g.background");
    });
}

TEST_F(InputRouting, TheWheelTurnsOnlyTheFocusedValueControl) {
    a.valueControl = b.valueControl = true;
    Run([&](CWindowDriver& user, HWND window) {
        user.Wheel(user.Find(window, L"b"), 1);
        // Over a value control without the focus the wheel does nothing, so scrolling past one
        // cannot change it.
        EXPECT_EQ(Events(user), "");
        user.PressKey(VK_TAB);
        user.Wheel(user.Find(window, L"b"), 1);
        user.Wheel(user.Find(window, L"c"), -1);
        // The turn over b goes to a, which has the focus. The turn over c stays with c, because c
        // is no value control. One notch is 120.
        EXPECT_EQ(Events(user), "a.wheel120 c.wheel-120");
    });
}

TEST_F(InputRouting, TabVisitsTheUsableTabStopsInACircle) {
    b.tabStop = false;
    dialog.Add<CProbe>(log, 'h', Rect{10, 60, 110, 100}).Show(false);
    auto& disabled = dialog.Add<CProbe>(log, 'd', Rect{120, 60, 220, 100});
    dialog.Add<CProbe>(log, 'e', Rect{230, 60, 330, 100});
    Run([&](CWindowDriver& user, HWND window) {
        user.OnWindowThread([&] { disabled.Enable(false); });
        std::wstring visited;
        // The tab stops are a, c and e. Shift+Tab without a focused control starts at a; three
        // steps forward give c, e and a again, and two back give e and c.
        for (const bool backwards : {true, false, false, false, true, true}) {
            backwards ? user.PressKey(VK_TAB, {VK_SHIFT}) : user.PressKey(VK_TAB);
            visited += user.GetText(user.GetFocus());
        }
        EXPECT_EQ(visited, L"aceaec");

        user.Click(user.Find(window, L"b"));
        user.PressKey(VK_DOWN);
        EXPECT_EQ(user.GetFocus(), window) << "a control that is no tab stop does not keep the focus";
    });
}

TEST_F(InputRouting, ShortcutsGetOnlyTheKeysThatTheFocusedControlDeclines) {
    a.takenKey = 'Z';
    dialog.build = [&] {
        // SetFocus needs a window, so the controls are created here instead of after the build
        // step.
        dialog.OnCreate(false);
        a.SetFocus();  // before the window is active
    };
    Run([&](CWindowDriver& user, HWND) {
        user.PressKey('Z', {VK_CONTROL});
        user.PressKey('Y', {VK_CONTROL, VK_SHIFT});
        user.PressKey(VK_TAB);
        user.PressKey('Z', {VK_CONTROL});
        // Control a takes the first Z and declines Y, which goes on to the dialog. Tab then moves
        // to b, which takes no key, so the second Z reaches the dialog as well.
        EXPECT_EQ(Events(user), "a.key ctrl+shift+Y ctrl+Z");
    });
}

TEST_F(InputRouting, AContextMenuAsksItsControlAndSendsTheChoiceUp) {
    struct Provider : CContextMenuProvider {
        void FillMenu(CContextMenu& menu) override {
            menu.AppendItem(L"Undo", static_cast<int>(CommandId::Undo), {Accelerator::Ctrl, 'Z'});
            menu.AppendItem(L"Redo", static_cast<int>(CommandId::Redo));
            CContextMenu more;
            more.AppendItem(L"Help", static_cast<int>(CommandId::Help));
            menu.AppendSubMenu(L"More", std::move(more));
        }
    };
    a.SetContextMenuProvider(GetContextMenuProvider<Provider>());
    b.SetContextMenuProvider(GetContextMenuProvider<Provider>());
    // From here on a is deleted and b is child 0.
    dialog.DeleteChild(0);  // the shared menu must survive one of its users
    Run([&](CWindowDriver& user, HWND window) {
        user.RightClick(user.Find(window, L"b"));
        const std::vector<MenuItem> items = user.GetMenuItems();
        ASSERT_EQ(items.size(), 3U);
        // The probe reports Undo as checked and Redo as disabled, so these states come from the
        // control that was clicked and not from the shared menu's rows.
        EXPECT_TRUE(items[0].enabled && items[0].checked && items[0].shortcut == L"Ctrl+Z");
        EXPECT_FALSE(items[1].enabled || items[1].checked);
        user.ChooseMenuItem(L"More");
        user.ChooseMenuItem(L"Help");
        // The dialog logs the numeric value of CommandId::Help. The command reaches it although it
        // was chosen in a submenu.
        EXPECT_EQ(Events(user), "command141");
        EXPECT_EQ(user.GetFocus(), user.Find(window, L"b"));
    });
}

TEST_F(InputRouting, AHandlerMayThrowOrDeleteItsControl) {
    a.onPress = [] { throw std::runtime_error("expected"); };
    b.onPress = [&] { dialog.DeleteChild(1); };
    // Once b has deleted itself, c has moved from index 1 + 1 to 1, so the same index now deletes
    // c.
    c.onRelease = [&] { dialog.DeleteChild(1); };
    Run([&](CWindowDriver& user, HWND window) {
        for (const auto name : {L"a", L"b", L"c", L"a"}) user.Click(user.Find(window, name), Point{1, 1});
        // An exception in a's handler does not stop its later events. A control deleted on the
        // press gets no up.
        EXPECT_EQ(Events(user),
                  "a.down(1,1) a.up(1,1) b.down(1,1) c.down(1,1) c.up(1,1) a.down(1,1) a.up(1,1)");
    });
}

TEST_F(InputRouting, APaintThatThrowsStaysInItsWindow) {
    int paints = 0;
    a.onPaint = [&] {
        ++paints;
        throw std::runtime_error("expected");
    };
    Run([&](CWindowDriver& user, HWND window) {
        // The click must come after a paint has failed, or the test would prove nothing about it.
        user.WaitUntil("a to be painted", [&] { return paints > 0; });
        user.Click(user.Find(window, L"b"), Point{1, 1});
        EXPECT_EQ(Events(user), "b.down(1,1) b.up(1,1)");
    });
}

TEST_F(InputRouting, APopupGetsEachEventOnceAndKeepsEnterAndEscapeToItself) {
    CProbeDialog popup(preferences, log);
    auto& list = popup.Add<CProbe>(log, 'p', Rect{0, 0, 50, 50});
    a.logsFocus = true;
    a.onRelease = [&] {
        ASSERT_TRUE(popup.CreateModeless(&a));
        popup.SetRect(Rect::At(a.ClientToScreen({0, 40}), {50, 50}));
        // The dialog is told about its popup before the popup appears and takes the focus.
        dialog.SetOpenPopup(&popup);
        popup.Show(true);
        list.SetFocus();
    };
    Run([&](CWindowDriver& user, HWND window) {
        user.Click(user.Find(window, L"a"), Point{1, 1});
        user.Click(user.WaitForPopup(window), Point{2, 2});
        user.PressKey(VK_RETURN);
        user.PressKey(VK_ESCAPE);
        user.PressKey('Z', {VK_CONTROL});
        // No "a.blur" appears although the focus moved into the popup, and no "ok" or "cancel"
        // although Enter and Escape were pressed. The shortcut is logged once, not once for each
        // dialog.
        EXPECT_EQ(Events(user), "a.focus a.down(1,1) a.up(1,1) p.down(2,2) p.up(2,2) ctrl+Z");
        user.PressKey(VK_TAB);
        // Tab in the popup brings the focus back to the control that opened it.
        EXPECT_EQ(user.GetFocus(), user.Find(window, L"a"));
    });
}

TEST_F(InputRouting, TheSixHundredthControlIsReachedToo) {
    for (int i = 0; i < 600; ++i) dialog.Add<CGenericControl>();
    // With a, b and c and the 600 others before it, this is child 603.
    dialog.Add<CProbe>(log, 'z', Rect{10, 60, 110, 100});
    Run([&](CWindowDriver& user, HWND window) {
        user.Click(user.Find(window, L"z"), Point{1, 1});
        EXPECT_EQ(Events(user), "z.down(1,1) z.up(1,1)");
    });
}

TEST_F(InputRouting, RestingOnAControlShowsItsTooltip) {
    b.SetTooltip(L"About b");
    Run([&](CWindowDriver& user, HWND window) {
        user.MoveTo(user.Find(window, L"b"));
        EXPECT_EQ(user.GetText(user.FindByClass(nullptr, L"tooltips_class32")), L"About b");
    });
}

// Like a drop-down's menu, it opens on the press, below the control, and leaves the cursor where the delay
// of the control's tip began.
TEST_F(InputRouting, NoTooltipCoversAMenu) {
    struct Provider : CContextMenuProvider {
        void FillMenu(CContextMenu& menu) override {
            menu.AppendItem(L"Undo", static_cast<int>(CommandId::Undo));
        }
    };
    b.SetTooltip(L"About b");
    b.SetContextMenuProvider(GetContextMenuProvider<Provider>());
    b.onPress = [&] {
        // ShowContextMenu returns only when the menu has closed, so a logged tip request proves
        // that the delay ran out while the menu was open.
        b.logsTooltip = true;
        b.ShowContextMenu({0, 40});
        b.logsTooltip = false;
    };
    Run([&](CWindowDriver& user, HWND window) {
        const auto tipShows = [&] {
            HWND tips = nullptr;
            // Other programs have tooltip windows too, so the search goes through all top-level
            // ones and counts only a visible one owned by this dialog.
            while ((tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr)))
                if (GetWindow(tips, GW_OWNER) == window && IsWindowVisible(tips)) return true;
            return false;
        };
        user.Click(user.Find(window, L"b"));
        EXPECT_EQ(user.GetMenuItems().size(), 1U);
        // Each poll empties the log, which also drops the events of the click.
        user.WaitUntil("the tip to be asked for",
                       [&] { return log.Take().find("b.tip") != std::string::npos; });
        EXPECT_FALSE(user.OnWindowThread(tipShows));
        user.PressKey(VK_ESCAPE);

        // The mouse has to leave b and come back to start a new delay. The tip then shows, so the
        // menu held it back only while it was open.
        user.MoveTo(user.Find(window, L"c"));
        user.MoveTo(user.Find(window, L"b"));
        EXPECT_EQ(user.GetText(user.FindByClass(nullptr, TOOLTIPS_CLASSW)), L"About b");
    });
}

}  // namespace
}  // namespace vx::test
