#pragma once

#include <functional>
#include <string_view>

#include "e2e/ModuleTest.h"
#include "support/WindowDriver.h"

namespace vx::test {

// The open main window, in the hands of a user. Controls go by their captions, or else their tooltips.
struct MainWindow {
    CWindowDriver& user;
    HWND window;

    HWND Find(std::wstring_view text, int index = 0) const { return user.Find(window, text, index); }
    void Click(std::wstring_view text, int index = 0) const { user.Click(Find(text, index)); }
    // The large picture.
    HWND GetView() const;

    // Types into the slider's number field.
    void SetSlider(std::wstring_view caption, int value) const;
    // Of the control's context menu.
    void Choose(HWND control, std::wstring_view item) const;
    // Changes that follow each other closely are one step of the history. This lets that time pass.
    static void EndHistoryStep();

    void PressOK() const;
    void PressCancel() const;
};

// Runs the built module with its main window:
//
//     RunWindow(document, [](MainWindow main) {
//         main.SetSlider(L"Fine", 12);
//         main.PressOK();
//     });
class CWindowTest : public CModuleTest {
protected:
    using Script = std::function<void(MainWindow)>;

    // A window that the script leaves open is cancelled.
    devhost::Report RunWindow(devhost::Document& document, const Script& script,
                              devhost::Options options = {});
    // On a small patch of skin: presses OK after the script, and returns the values that the run ended with.
    CValueList Accepted(const Script& script, const devhost::Options& options = {});
};

}  // namespace vx::test
