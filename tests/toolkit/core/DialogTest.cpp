/*
 * Runs real modal dialogs and checks how they close, nest, resize, fail and release what they use.
 * DoModal blocks until its dialog ends, so a script drives the windows beside it and changes
 * shared state through OnWindowThread. What the hooks logged or returned is compared during the
 * script or after the run.
 */
#include <new>

#include "toolkit/core/ProbeDialog.h"
#include "toolkit/core/RichEdit.h"

namespace vx::test {
namespace {

using Dialog = ProbeDialogTest;

TEST_F(Dialog, EnterEscapeAndTheCloseBoxAskBeforeClosing) {
    const struct {
        std::function<void(CWindowDriver&, HWND)> act;
        const char* events;
        bool accepted;
    } cases[] = {
        {[](CWindowDriver& user, HWND) { user.PressKey(VK_RETURN); }, "ok ok", true},
        {[](CWindowDriver& user, HWND) { user.PressKey(VK_ESCAPE); }, "cancel cancel", false},
        {[](CWindowDriver&, HWND window) { SendMessageW(window, WM_CLOSE, 0, 0); }, "close close", false},
    };
    for (const auto& way : cases) {
        dialog.mayClose = false;
        const bool accepted = Run([&](CWindowDriver& user, HWND window) {
            // The first attempt is refused and the second allowed, so each event appears twice in
            // the log while the window closes once.
            way.act(user, window);
            EXPECT_TRUE(IsWindow(window));
            user.OnWindowThread([&] { dialog.mayClose = true; });
            way.act(user, window);
            user.WaitForClose(window);
        });
        EXPECT_EQ(accepted, way.accepted);
        EXPECT_EQ(log.Take(), way.events);
    }
    // With no children left, the fixture's references a, b and c must not be used here.
    EXPECT_EQ(dialog.GetChildCount(), 0) << "each run starts from an empty tree";
}

TEST_F(Dialog, ANestedDialogDisablesItsOwnerAndHandsTheFocusBack) {
    // The inner DoModal runs inside b's release handler, so the outer dialog is still in the
    // middle of that event while the inner one is open.
    b.onRelease = [&] { CProbeDialog(preferences, log).DoModal(&b, L"Inner"); };
    Run([&](CWindowDriver& user, HWND window) {
        user.Click(user.Find(window, L"b"));
        const HWND inner = user.WaitForWindow(L"Inner");
        EXPECT_FALSE(IsWindowEnabled(window));
        user.PressKey(VK_ESCAPE);
        user.WaitForClose(inner);
        EXPECT_TRUE(IsWindowEnabled(window));
        EXPECT_EQ(user.GetFocus(), user.Find(window, L"b"));
    });
}

TEST_F(Dialog, AQuitMessageCancelsEveryDialogAndStillReachesTheHost) {
    // The outer dialog would refuse to close if it were asked, so this shows that a quit message
    // ends it without asking.
    dialog.mayClose = false;
    b.onRelease = [&] { CProbeDialog(preferences, log).DoModal(&b, L"Inner"); };
    MSG quit{};
    CWindowDriver::Run(
        [&] {
            EXPECT_FALSE(dialog.DoModal(nullptr, L"Outer"));
            // Takes the quit message that the dialogs' own loops had to post again. Other messages
            // left in the queue are dispatched on the way.
            while (PeekMessageW(&quit, nullptr, 0, 0, PM_REMOVE) && quit.message != WM_QUIT)
                DispatchMessageW(&quit);
        },
        [&](CWindowDriver& user) {
            const HWND outer = user.WaitForWindow(L"Outer");
            user.Click(user.Find(outer, L"b"));
            user.WaitForWindow(L"Inner");
            // PostQuitMessage works on the queue of the calling thread, so it has to run on the
            // window's thread.
            user.OnWindowThread([] { PostQuitMessage(7); });
            user.WaitUntil("the quit message", [&] { return quit.message == WM_QUIT; });
        });
    EXPECT_EQ(quit.message, UINT{WM_QUIT});
    EXPECT_EQ(quit.wParam, 7U);
}

TEST_F(Dialog, TheSizeGripResizesDownToTheMinimum) {
    dialog.SetMinimumSize({350, 250});
    const bool resizable = true;
    Run(
        [&](CWindowDriver& user, HWND window) {
            // The dialog starts at 400 x 300, so a drag by 50 and 30 from its corner gives 450 x
            // 330. The next drag would leave about 105 x 105 and stops at the minimum.
            user.Drag(window, {395, 295}, {445, 325});
            EXPECT_EQ(dialog.laidOutFor, (Size{450, 330}));
            user.Drag(window, {445, 325}, {100, 100});
            EXPECT_EQ(dialog.laidOutFor, (Size{350, 250}));
            // This point is 50 away from both edges of the corner, outside the grip, so nothing is
            // resized.
            user.Drag(window, {300, 200}, {400, 300});
            EXPECT_EQ(user.GetSize(window), (Size{350, 250}));
        },
        resizable);
}

TEST_F(Dialog, AFailureWhileBuildingReachesTheCallerAndLeavesNoWindow) {
    dialog.build = [&] {
        // The windows exist before the exception is thrown, so there is something to clean up.
        // DoModal never starts to wait, which is why no driver is needed.
        dialog.OnCreate(true);
        throw std::bad_alloc();
    };
    EXPECT_THROW(dialog.DoModal(nullptr, L"Doomed"), std::bad_alloc);
    EXPECT_FALSE(dialog.HasWindow() || a.HasWindow());
    EXPECT_EQ(FindWindowW(nullptr, L"Doomed"), nullptr);
}

TEST_F(Dialog, ShowsARichTextResourceAndFreesTheLibraryWithItsLastUser) {
    auto& shown = dialog.Add<CRichEdit>(L"Sample.rtf");
    shown.SetRect({10, 60, 390, 160});
    auto& missing = dialog.Add<CRichEdit>(L"Missing.rtf");
    Run([&](CWindowDriver& user, HWND) {
        EXPECT_EQ(user.GetText(shown.GetWindow()), L"Plain and bold");
        EXPECT_EQ(user.GetText(missing.GetWindow()), L"");
        // The probes a, b and c are children 0 to 2, so the rich edits are 3 and 4. The library
        // must stay loaded until the second of them is gone.
        user.OnWindowThread([&] { dialog.DeleteChild(4); });
        // GetModuleHandleW adds no reference, so the check itself does not keep the library
        // loaded.
        EXPECT_TRUE(GetModuleHandleW(L"RICHED20.DLL"));
        user.OnWindowThread([&] { dialog.DeleteChild(3); });
        EXPECT_FALSE(GetModuleHandleW(L"RICHED20.DLL"));
    });
}

TEST_F(Dialog, TheDriverAnswersMessageBoxesAndClosesEverythingAfterAFailure) {
    int answer = 0;
    a.onRelease = [&] {
        answer = MessageBoxW(dialog.GetWindow(), L"Sure?", L"Box", MB_YESNO | MB_ICONWARNING);
    };
    b.onRelease = [&] { MessageBoxW(dialog.GetWindow(), L"Left open", L"Box", MB_OK); };
    const Script script = [&](CWindowDriver& user, HWND window) {
        user.Click(user.Find(window, L"a"));
        EXPECT_EQ(user.AnswerMessageBox(IDNO), L"Sure?");
        user.Click(user.Find(window, L"b"));
        // The script fails while this box still blocks b's handler. Run can return only after both
        // the box and the dialog have been closed.
        user.WaitForWindow(L"Box");
        throw std::logic_error("the script fails");
    };
    EXPECT_THROW(Run(script), std::logic_error);
    EXPECT_EQ(answer, IDNO);
    EXPECT_FALSE(dialog.HasWindow());
}

}  // namespace
}  // namespace vx::test
