/*
 * Plays the user at the module's main window. RunWindow passes the filter call and a script to
 * CWindowDriver::Run, and the script gets a MainWindow once that window is there; Accepted builds
 * on it and ends with OK. PressOK and PressCancel wait until the window has closed, so a script
 * must not use the window after them.
 */
#include "e2e/WindowTest.h"

#include <thread>

#include "support/HostDocuments.h"

namespace vx::test {

HWND MainWindow::GetView() const {
    return user.OnWindowThread([&] {
        // Whatever lies at the middle of the window is taken, so nothing may cover that point.
        const Point middle = Rect::At({}, CWindowDriver::GetSize(window)).Center();
        POINT onScreen = ToPOINT(middle);
        ClientToScreen(window, &onScreen);
        return WindowFromPoint(onScreen);
    });
}

void MainWindow::SetSlider(std::wstring_view caption, int value) const {
    const HWND slider = Find(caption);
    const Size size = CWindowDriver::GetSize(slider);
    // The number field is at the right end. Home and Shift+End then select the old number, so that
    // typing replaces it.
    user.Click(slider, Point{size.width - 30, size.height / 2});
    user.PressKey(VK_HOME);
    user.PressKey(VK_END, {VK_SHIFT});
    // The sign is a key of its own: -20 is the minus key, then "20".
    if (value < 0) user.PressKey(VK_SUBTRACT);
    user.Type(std::to_wstring(std::abs(value)));
}

void MainWindow::Choose(HWND control, std::wstring_view item) const {
    user.RightClick(control);
    user.ChooseMenuItem(item);
}

// The module's clock is the system's. Taking longer does no harm.
void MainWindow::EndHistoryStep() {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
}

void MainWindow::PressOK() const {
    Click(L"OK");
    user.WaitForClose(window);
}

void MainWindow::PressCancel() const {
    Click(L"Cancel");
    user.WaitForClose(window);
}

devhost::Report CWindowTest::RunWindow(devhost::Document& document, const Script& script,
                                       devhost::Options options) {
    // Replaces the caller's choice, since the script waits for the window.
    options.playInfo = abi::PlayInfo::ShowDialog;
    devhost::Report report;
    CWindowDriver::Run([&] { report = RunFilter(document, options); },
                       [&](CWindowDriver& user) {
                           script({user, user.WaitForWindow(L"Vellumatrix")});
                       });
    return report;
}

CValueList CWindowTest::Accepted(const Script& script, const devhost::Options& options) {
    devhost::Document document = MakeSkin({320, 240});
    const auto scriptThenOK = [&](MainWindow main) {
        script(main);
        main.PressOK();
    };
    EXPECT_EQ(RunWindow(document, scriptThenOK, options).result, abi::kNoError);
    return ReadLastUsed().value();
}

}  // namespace vx::test
