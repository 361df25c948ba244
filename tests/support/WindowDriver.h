#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Win32.h"

namespace vx::test {

struct MenuItem {
    std::wstring text;      // empty for a separator
    std::wstring shortcut;  // what stands behind the tab
    bool enabled = true;
    bool checked = false;
};

class CWindowThread;

// Plays the user. It knows windows only by their handles, so it drives the built module as well as the
// toolkit's classes:
//
//     CWindowDriver::Run([&] { accepted = dialog.DoModal(nullptr, L"Title"); },
//                        [&](CWindowDriver& user) {
//                            const HWND window = user.WaitForWindow(L"Title");
//                            user.Click(user.Find(window, L"OK"));
//                            user.WaitForClose(window);
//                        });
//
// Input is real, and every action returns once the window thread has taken it in and is back in a message
// loop. What does not come about within the deadline throws, which fails the test. Points are client points.
class CWindowDriver {
public:
    // Runs `open` on this thread, the window thread, and `script` on another. When the script ends, in any
    // way, whatever is still open is cancelled by a quit message. An exception of either is thrown again
    // here.
    static void Run(const std::function<void()>& open, const std::function<void(CWindowDriver&)>& script);

    // ---- The window thread. The script must touch that thread's objects through these only.

    template <typename Function>
    auto OnWindowThread(Function function) {
        if constexpr (std::is_void_v<decltype(function())>) {
            Call(function);
        } else {
            std::optional<decltype(function())> result;
            Call([&] { result.emplace(function()); });
            return std::move(*result);
        }
    }
    // Asks the condition on the window thread, again and again. `what` names it in the failure.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);

    // ---- Finding windows. Only visible ones count, and each is waited for.

    // A top-level window by its title.
    HWND WaitForWindow(std::wstring_view title);
    // The untitled dialog window that `owner` owns: the list of a drop-down.
    HWND WaitForPopup(HWND owner);
    // Until it is destroyed or hidden.
    void WaitForClose(HWND window);
    // A descendant by its text: a control's caption, or its tooltip when it has none. Leading spaces are
    // ignored. Several of a kind are counted from the top, and from the left when level.
    HWND Find(HWND parent, std::wstring_view text, int index = 0);
    HWND FindByClass(HWND parent, std::wstring_view className, int index = 0);

    std::wstring GetText(HWND window);
    HWND GetFocus();
    static Size GetSize(HWND window);
    // What the screen shows there, once pending paints are done.
    COLORREF GetPixel(HWND window, Point point);

    // ---- The mouse. Without a point it goes to the middle of the window. A point may lie outside.

    void MoveTo(HWND window, std::optional<Point> point = {});
    // Never the second half of a double click, however quickly it follows another.
    void Click(HWND window, std::optional<Point> point = {});
    void DoubleClick(HWND window, std::optional<Point> point = {});
    void RightClick(HWND window, std::optional<Point> point = {});
    // The left button, where the cursor is.
    void Press();
    void Release();
    void Drag(HWND window, Point from, Point to);
    // Positive is away from the user.
    void Wheel(HWND window, int notches, std::optional<Point> point = {});

    // ---- The keyboard, by virtual-key codes

    void PressKey(int key, std::initializer_list<int> modifiers = {});
    void KeyDown(int key);
    void KeyUp(int key);
    void Type(std::wstring_view text);
    bool IsHeld(int key) const;

    // ---- Popup menus and message boxes

    // Of the innermost open menu.
    std::vector<MenuItem> GetMenuItems();
    // Clicks the item with this text in the innermost open menu. A submenu opens, for the next call.
    void ChooseMenuItem(std::wstring_view text);
    // Clicks a button (IDOK, IDYES...) of the message box and returns its message.
    std::wstring AnswerMessageBox(int button);

private:
    explicit CWindowDriver(CWindowThread& thread) : m_thread(thread) {}

    void Call(const std::function<void()>& function);
    HWND WaitForMatch(const std::string& what, HWND parent, int index,
                      const std::function<bool(HWND)>& matches);
    HWND WaitForMenu();
    void MoveOnScreen(Point point);
    void SendMouse(DWORD flags, int data = 0);
    void SendKey(int key, bool down);
    void Settle();
    void ReleaseEverything();

    CWindowThread& m_thread;
    std::vector<int> m_heldKeys;
    bool m_buttonHeld = false;
};

}  // namespace vx::test
