/*
 * Plays a user with mouse and keyboard on windows that belong to the calling thread. Run opens the
 * dialog there and gives the script a second thread. The script's calls find a window by polling,
 * send real system input and then wait until the window thread has taken it. Texts, focus, pixels
 * and menu items are read by functions handed over to the window thread. Held keys and the held
 * mouse button are remembered, so that they can be released however the script ends.
 */
#include "support/WindowDriver.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

#include "support/WindowThread.h"

namespace vx::test {

namespace {

// GetClassNameW gives the system's dialog and menu classes these names, a # and the decimal number
// of their atom.
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kMenuClass[] = L"#32768";
constexpr auto kPollInterval = std::chrono::milliseconds(5);

// Of the latest press.
Point g_pressPoint;
// LetDoubleClickTimePass sets it and SendMouse stamps it on presses, so the first must run before
// the second. Being global, it also parts the first press of one test from the last press of
// another.
DWORD g_pressTime = 0;

// Really waits, but only before a second press in one place. Dating the press ahead would not do: the X
// server ignores a change of focus that bears a time still to come.
void LetDoubleClickTimePass() {
    POINT cursor{};
    GetCursorPos(&cursor);
    const Point moved = ToPoint(cursor) - std::exchange(g_pressPoint, ToPoint(cursor));
    // The metrics span the whole double-click rectangle, centred on the first press. Comparing the
    // distance to either side with the full span errs towards waiting.
    if (std::abs(moved.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
        std::abs(moved.y) <= GetSystemMetrics(SM_CYDOUBLECLK)) {
        // The unsigned difference stays right when the tick count wraps: 5 - 0xFFFFFFFB is 10.
        while (GetTickCount() - g_pressTime <= GetDoubleClickTime())
            std::this_thread::sleep_for(kPollInterval);
    }
    // Read after the wait, so that the stamp of the new press lies outside the double-click time
    // of the last one.
    g_pressTime = GetTickCount();
}

std::string Quote(std::wstring_view text) {
    std::string quoted = "\"";
    // For error messages only, which are narrow text: anything beyond ASCII becomes a question
    // mark.
    for (const wchar_t c : text) quoted += c < 128 ? static_cast<char>(c) : '?';
    return quoted + '"';
}

std::wstring ReadText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    // The length reported beforehand may be larger than the text, so the count actually copied
    // decides. The extra 1 is for the terminator, for which the string has room.
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

std::wstring_view SkipSpaces(std::wstring_view text) {
    // For text that is empty or all spaces the search gives npos, which substr would reject with
    // an exception. The minimum turns it into an empty view.
    return text.substr(std::min(text.find_first_not_of(L' '), text.size()));
}

bool HasClass(HWND window, std::wstring_view className) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, std::size(name));
    // Class names do not depend on case.
    return lstrcmpiW(name, std::wstring(className).c_str()) == 0;
}

// The descendants of `parent` in reading order, or without one this thread's top-level windows, topmost
// first.
std::vector<HWND> ListVisibleWindows(HWND parent) {
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) -> BOOL {
        if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    if (!parent) {
        EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
        return windows;
    }
    EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&windows));
    // The top edge decides first, so a control at top 40, left 200 comes before one at top 41,
    // left 10. Windows with the same corner keep the order of the enumeration.
    std::ranges::stable_sort(windows, {}, [](HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return std::pair(rect.top, rect.left);
    });
    return windows;
}

Point ToScreen(HWND window, std::optional<Point> point) {
    // The point is in client coordinates. Without one, the centre of the client area is meant.
    POINT screen = ToPOINT(point.value_or(Rect::At({}, CWindowDriver::GetSize(window)).Center()));
    if (!ClientToScreen(window, &screen)) throw std::runtime_error("the window does not exist");
    return ToPoint(screen);
}

HMENU GetMenuOf(HWND menuWindow) {
    return reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
}

MenuItem ReadMenuItem(HMENU menu, int position) {
    wchar_t buffer[256] = L"";
    GetMenuStringW(menu, position, buffer, std::size(buffer), MF_BYPOSITION);
    std::wstring text = buffer;
    // A menu writes a literal ampersand twice. The search goes on behind the one that is kept, so
    // four become two. Single ampersands, which mark the access key, stay in the text.
    for (auto at = text.find(L"&&"); at != text.npos; at = text.find(L"&&", at + 1)) text.erase(at, 1);
    const auto tab = text.find(L'\t');
    const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
    // "Undo", a tab and "Ctrl+Z" give the text "Undo" and the shortcut "Ctrl+Z". Without a tab,
    // npos makes the first substr take the whole string.
    return {.text = text.substr(0, tab),
            .shortcut = tab == text.npos ? L"" : text.substr(tab + 1),
            .enabled = !(state & (MF_GRAYED | MF_DISABLED)),
            .checked = (state & MF_CHECKED) != 0};
}

// Without this mark the navigation keys would be those of the numeric pad.
bool IsExtendedKey(int key) {
    // The codes from VK_PRIOR to VK_DOWN are Page Up, Page Down, End, Home and the four arrows.
    return (VK_PRIOR <= key && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
}

void Send(INPUT input) {
    if (SendInput(1, &input, sizeof input) != 1) throw std::runtime_error("the system refuses input");
}

// Reading the screen takes a round trip to the display. After the second, all that the display had to say
// before the first has been said. Not for a second thread: two that share the connection can deadlock.
void WaitForDisplay() {
    const HDC screen = GetDC(nullptr);
    for (int trip = 0; trip < 2; ++trip) GetPixel(screen, 0, 0);
    ReleaseDC(nullptr, screen);
}

// Also takes a quit message that is left over.
void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

}  // namespace

// Returns when both the dialog and the script have ended. If `open` returns early or throws, the
// script still runs to its end or until one of its waits gives up.
void CWindowDriver::Run(const std::function<void()>& open,
                        const std::function<void(CWindowDriver&)>& script) {
    CWindowThread thread;
    std::exception_ptr openError;
    std::exception_ptr scriptError;
    std::atomic<bool> closed = false;
    std::atomic<bool> scriptEnded = false;
    SetCursorPos(0, 0);

    std::thread user([&] {
        CWindowDriver driver(thread);
        try {
            script(driver);
        } catch (...) {
            scriptError = std::current_exception();
        }
        // Also runs after a script that threw, before the dialog is made to close.
        driver.ReleaseEverything();
        // A quit message ends only one modal loop, and a menu has a loop of its own. Both are
        // therefore ended again and again until `open` has returned.
        while (!closed) {
            thread.Call([] {
                EndMenu();
                PostQuitMessage(0);
            });
            std::this_thread::sleep_for(kPollInterval);
        }
        scriptEnded = true;
    });

    try {
        open();
    } catch (...) {
        openError = std::current_exception();
    }
    closed = true;
    // The script's thread may still be waiting for a call to be carried out here. Joining it
    // without pumping could block both threads for good.
    for (; !scriptEnded; std::this_thread::sleep_for(kPollInterval)) PumpMessages();
    user.join();
    // A quit message posted last must not reach the next dialog.
    PumpMessages();
    // An error of `open` goes first, since it is likely to have made the script fail as well.
    if (openError || scriptError) std::rethrow_exception(openError ? openError : scriptError);
}

void CWindowDriver::Call(const std::function<void()>& function) {
    m_thread.Call(function);
}

void CWindowDriver::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kWindowDeadline;
    // The condition runs on the window thread and is tried at least once, as the deadline is
    // looked at only after a failure.
    while (!OnWindowThread(condition)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("gave up waiting for " + std::string(what) + ". " + m_thread.Describe());
        std::this_thread::sleep_for(kPollInterval);
    }
}

void CWindowDriver::Settle() {
    // GetQueueStatus answers for the calling thread's queue, so the question has to be put on the
    // window thread. The high word tells what is in the queue now.
    WaitUntil("the input to be taken", [] { return HIWORD(GetQueueStatus(QS_KEY | QS_MOUSE)) == 0; });
}

HWND CWindowDriver::WaitForMatch(const std::string& what, HWND parent, int index,
                                 const std::function<bool(HWND)>& matches) {
    HWND found = nullptr;
    WaitUntil(what, [&] {
        std::vector<HWND> windows = ListVisibleWindows(parent);
        std::erase_if(windows, std::not_fn(matches));
        // The index counts the matches from 0. With index 1 and a single match the wait goes on.
        // The list is made anew at each try, because windows come and go.
        if (index < std::ssize(windows)) found = windows[index];
        return found != nullptr;
    });
    return found;
}

HWND CWindowDriver::WaitForWindow(std::wstring_view title) {
    return WaitForMatch("the window " + Quote(title), nullptr, 0,
                        [&](HWND window) { return ReadText(window) == title; });
}

HWND CWindowDriver::WaitForPopup(HWND owner) {
    return WaitForMatch("a popup", nullptr, 0, [&](HWND window) {
        // A popup is recognised as a dialog without a title that belongs to this owner.
        return GetWindow(window, GW_OWNER) == owner && HasClass(window, kDialogClass) &&
               ReadText(window).empty();
    });
}

void CWindowDriver::WaitForClose(HWND window) {
    // A window that has been destroyed is not visible either, so hiding and destroying both end
    // the wait.
    WaitUntil("a window to close", [&] { return !IsWindowVisible(window); });
}

HWND CWindowDriver::Find(HWND parent, std::wstring_view text, int index) {
    // Spaces in front are ignored on both sides. The rest must match exactly, ampersands included.
    return WaitForMatch("the control " + Quote(text), parent, index,
                        [&](HWND window) { return SkipSpaces(ReadText(window)) == SkipSpaces(text); });
}

HWND CWindowDriver::FindByClass(HWND parent, std::wstring_view className, int index) {
    return WaitForMatch("a control of the class " + Quote(className), parent, index,
                        [&](HWND window) { return HasClass(window, className); });
}

std::wstring CWindowDriver::GetText(HWND window) {
    return OnWindowThread([&] { return ReadText(window); });
}

HWND CWindowDriver::GetFocus() {
    // The system tells a thread only about its own focus. Without the colons the method would call
    // itself.
    return OnWindowThread([] { return ::GetFocus(); });
}

Size CWindowDriver::GetSize(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return ToRect(rect).GetSize();
}

COLORREF CWindowDriver::GetPixel(HWND window, Point point) {
    return OnWindowThread([&] {
        // Carries out pending painting in the whole top-level window first, so that the pixel is
        // not a stale one.
        RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        // A cached device context has default settings, even where the window class has its own
        // with a shifted origin.
        const HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
        const COLORREF color = ::GetPixel(dc, point.x, point.y);
        ReleaseDC(window, dc);
        return color;
    });
}

// Under Wine the X server echoes every move. A late echo of the last one would pull the cursor back.
void CWindowDriver::MoveOnScreen(Point point) {
    OnWindowThread(WaitForDisplay);
    Settle();
    SetCursorPos(point.x, point.y);
    Settle();
    if (m_heldKeys.empty()) return;

    // After a move Wine takes the modifiers from the X server, which knows nothing of ours.
    WaitForDisplay();
    Settle();
    // Works on a copy, because KeyDown removes the key from m_heldKeys and appends it again.
    for (const int key : std::vector(m_heldKeys)) {
        // The sign bit is set while a key is down, so a value of 0 or more means that the system
        // has lost it.
        if (OnWindowThread([key] { return GetAsyncKeyState(key) >= 0; })) KeyDown(key);
    }
}

void CWindowDriver::MoveTo(HWND window, std::optional<Point> point) {
    MoveOnScreen(ToScreen(window, point));
}

// Both presses of a double click bear one time, so that the machine's pace cannot part them.
void CWindowDriver::SendMouse(DWORD flags, int data) {
    // For the other events a time of 0 leaves the stamping to the system.
    const DWORD time = flags & (MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN) ? g_pressTime : 0;
    Send(
        {.type = INPUT_MOUSE, .mi = {.mouseData = static_cast<DWORD>(data), .dwFlags = flags, .time = time}});
}

void CWindowDriver::Press() {
    LetDoubleClickTimePass();
    // Noted before the event is sent, so that ReleaseEverything lets go of the button even if the
    // script fails right after.
    m_buttonHeld = true;
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Settle();
}

void CWindowDriver::Release() {
    m_buttonHeld = false;
    SendMouse(MOUSEEVENTF_LEFTUP);
    Settle();
}

// Both events are queued at once, so that a slow machine does not make a button repeat in between.
void CWindowDriver::Click(HWND window, std::optional<Point> point) {
    MoveTo(window, point);
    LetDoubleClickTimePass();
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Release();
}

void CWindowDriver::DoubleClick(HWND window, std::optional<Point> point) {
    MoveTo(window, point);
    LetDoubleClickTimePass();
    // Release adds the fourth event. A wait between the two presses would make them separate
    // clicks.
    for (const DWORD event : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN})
        SendMouse(event);
    Release();
}

void CWindowDriver::RightClick(HWND window, std::optional<Point> point) {
    MoveTo(window, point);
    LetDoubleClickTimePass();
    SendMouse(MOUSEEVENTF_RIGHTDOWN);
    SendMouse(MOUSEEVENTF_RIGHTUP);
    Settle();
}

// The window may move under the drag, so the way is fixed on the screen beforehand.
void CWindowDriver::Drag(HWND window, Point from, Point to) {
    const Point start = ToScreen(window, from);
    const Point end = ToScreen(window, to);
    MoveOnScreen(start);
    Press();
    // The stop halfway shows the window a move with the button down before the final one. From 10
    // to 50 it is at 30.
    MoveOnScreen({(start.x + end.x) / 2, (start.y + end.y) / 2});
    MoveOnScreen(end);
    Release();
}

void CWindowDriver::Wheel(HWND window, int notches, std::optional<Point> point) {
    MoveTo(window, point);
    for (int i = 0; i < std::abs(notches); ++i) {
        // Each notch is taken before the next is sent, and a positive count turns the wheel away
        // from the user.
        SendMouse(MOUSEEVENTF_WHEEL, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
        Settle();
    }
}

void CWindowDriver::SendKey(int key, bool down) {
    // Removing first keeps a key in the list at most once, even when it is pressed again while
    // held.
    std::erase(m_heldKeys, key);
    if (down) m_heldKeys.push_back(key);
    const DWORD flags = (down ? 0 : KEYEVENTF_KEYUP) | (IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
    const auto scanCode = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    Send(
        {.type = INPUT_KEYBOARD, .ki = {.wVk = static_cast<WORD>(key), .wScan = scanCode, .dwFlags = flags}});
}

void CWindowDriver::KeyDown(int key) {
    SendKey(key, true);
    Settle();
}

void CWindowDriver::KeyUp(int key) {
    SendKey(key, false);
    Settle();
}

void CWindowDriver::PressKey(int key, std::initializer_list<int> modifiers) {
    // A late event of the X server, such as a new window's getting the focus, would release the modifiers.
    OnWindowThread(WaitForDisplay);
    Settle();
    for (const int modifier : modifiers) KeyDown(modifier);
    KeyDown(key);
    KeyUp(key);
    // This also lets go of a modifier that the script was already holding before the call.
    for (const int modifier : modifiers) KeyUp(modifier);
}

void CWindowDriver::Type(std::wstring_view text) {
    for (const wchar_t character : text) {
        // The low byte is the key and the high byte the modifiers it needs: on a US keyboard "a"
        // gives 0 there and "A" gives 1, for Shift. A character that no key produces gives 0xFF
        // and takes the last branch.
        const SHORT stroke = VkKeyScanW(character);
        if (HIBYTE(stroke) == 0) {
            PressKey(LOBYTE(stroke));
        } else if (HIBYTE(stroke) == 1) {
            PressKey(LOBYTE(stroke), {VK_SHIFT});
        } else {
            // A character sent this way travels in the scan code, and the virtual key must be 0.
            for (const DWORD up : {0, KEYEVENTF_KEYUP})
                Send({.type = INPUT_KEYBOARD, .ki = {.wScan = character, .dwFlags = KEYEVENTF_UNICODE | up}});
            Settle();
        }
    }
}

bool CWindowDriver::IsHeld(int key) const {
    return std::ranges::find(m_heldKeys, key) != m_heldKeys.end();
}

// A key that stayed down would spoil the tests that follow.
void CWindowDriver::ReleaseEverything() {
    while (!m_heldKeys.empty()) SendKey(m_heldKeys.back(), false);
    // Only Press leaves the button down past its own call; the clicks send their release
    // themselves.
    if (m_buttonHeld) SendMouse(MOUSEEVENTF_LEFTUP);
}

HWND CWindowDriver::WaitForMenu() {
    // The list starts with the topmost window, so an open submenu is found before the menu it came
    // from.
    return WaitForMatch("a menu", nullptr, 0, [](HWND window) { return HasClass(window, kMenuClass); });
}

std::vector<MenuItem> CWindowDriver::GetMenuItems() {
    const HWND window = WaitForMenu();
    return OnWindowThread([&] {
        const HMENU menu = GetMenuOf(window);
        // The count is -1 if the menu has gone in the meantime, which gives an empty list.
        std::vector<MenuItem> items(std::max(GetMenuItemCount(menu), 0));
        for (int i = 0; i < std::ssize(items); ++i) items[i] = ReadMenuItem(menu, i);
        return items;
    });
}

void CWindowDriver::ChooseMenuItem(std::wstring_view text) {
    const std::vector<MenuItem> items = GetMenuItems();
    const auto item = std::ranges::find(items, text, &MenuItem::text);
    // A disabled item is refused here, since a click on it would leave the menu open and the wait
    // for its closing would run out.
    if (item == items.end() || !item->enabled)
        throw std::runtime_error("the menu does not offer " + Quote(text));

    const int position = static_cast<int>(item - items.begin());
    const HWND window = WaitForMenu();
    HMENU subMenu = nullptr;
    RECT rect{};
    OnWindowThread([&] {
        // Fetched before the click, because this handle is what identifies the submenu's window
        // afterwards.
        subMenu = GetSubMenu(GetMenuOf(window), position);
        GetMenuItemRect(nullptr, GetMenuOf(window), position, &rect);
    });
    // The rectangle is in screen coordinates but Click expects client ones. With the centre at
    // (220, 150) and the client origin at (200, 100), the click goes to (20, 50).
    Click(window, ToRect(rect).Center() - ToScreen(window, Point{}));
    // A plain item closes the menu. One with a submenu keeps it open, and the next call then works
    // on the submenu.
    if (!subMenu) return WaitForClose(window);
    WaitForMatch("the submenu " + Quote(text), nullptr, 0,
                 [&](HWND other) { return HasClass(other, kMenuClass) && GetMenuOf(other) == subMenu; });
}

std::wstring CWindowDriver::AnswerMessageBox(int button) {
    // The toolkit's own controls have no such small ids. A lone OK button may go by the id of Cancel.
    const auto findButton = [button](HWND window) {
        const HWND found = GetDlgItem(window, button);
        return found || button != IDOK ? found : GetDlgItem(window, IDCANCEL);
    };
    // The box counts as found only when the wanted button is visible, so it can be clicked at
    // once.
    const HWND box = WaitForMatch("a message box", nullptr, 0, [&](HWND window) {
        return HasClass(window, kDialogClass) && IsWindowVisible(findButton(window));
    });
    // Read before the click, after which the box is gone. The icon is a Static control too and is
    // told apart by its style.
    std::wstring message = GetText(WaitForMatch("the text of a message box", box, 0, [](HWND window) {
        return HasClass(window, L"Static") && (GetWindowLongW(window, GWL_STYLE) & SS_TYPEMASK) != SS_ICON;
    }));
    Click(findButton(box));
    // Without this wait, a following call could find the same box again.
    WaitForClose(box);
    return message;
}

}  // namespace vx::test
