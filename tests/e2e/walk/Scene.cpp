/*
 * Turns the visible windows of the calling thread into a Scene: what is in front, what the place
 * is called, and which rectangles can be clicked. Look has ListOpenWindows sort the windows and
 * throw if their states contradict each other, then prefers a menu to a list and a list to a
 * dialog. FindEntrance leads on from there, from a scene's targets to the point that opens another
 * place. Rectangles are in screen coordinates. Look must run on the thread that owns the windows,
 * because the enumeration, the focus and the capture are that thread's own.
 */
#include "e2e/walk/Scene.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "e2e/walk/ShellStandIn.h"

namespace vx::test {
namespace {

using Target = Scene::Target;

constexpr int kArrowWidth = 19;  // of a drop-down's button, which has no text to go by
constexpr std::size_t kNameLength = 28;

std::wstring GetText(HWND window) {
    // Stays empty if the call fails, for example for a null window. Longer texts are cut to 127
    // characters.
    wchar_t text[128] = L"";
    GetWindowTextW(window, text, std::size(text));
    return text;
}

std::wstring GetClass(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, std::size(name));
    return name;
}

Rect GetFrame(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return ToRect(rect);
}

Rect GetClient(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    // Maps the rectangle as two points, its corners, to the screen, to match GetFrame.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return ToRect(rect);
}

BOOL CALLBACK CollectVisible(HWND window, LPARAM list) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// Disabled ones too. A window that holds others comes before them.
std::vector<Target> ListControls(HWND dialog) {
    std::vector<HWND> windows;
    EnumChildWindows(dialog, CollectVisible, reinterpret_cast<LPARAM>(&windows));
    const Rect client = GetClient(dialog);
    std::vector<Target> controls;
    for (const HWND window : windows) {
        // What is scrolled or clipped out of the dialog is dropped, as a click could not reach it.
        const Rect rect = Intersection(GetFrame(window), client);
        if (!rect.IsEmpty()) controls.push_back({GetText(window), rect});
    }
    // Comparing neighbours is enough, because a holder comes right before the first control in it.
    // An arrow does not count, so a field with its arrow inside is still a control and not a
    // group.
    for (std::size_t i = 1; i < controls.size(); ++i) {
        const Rect& before = controls[i - 1].rect;
        controls[i - 1].holdsOthers =
            controls[i].rect.Width() > kArrowWidth && before.Contains(controls[i].rect.Center());
    }
    return controls;
}

std::vector<Target> ListMenuItems(HWND window) {
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    std::vector<Target> items;
    // The count is -1 for an invalid menu, which leaves the list empty.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t buffer[128] = L"";
        GetMenuStringW(menu, i, buffer, std::size(buffer), MF_BYPOSITION);
        // The shortcut after the tab is cut off: "Undo\tCtrl+Z" becomes "Undo". Without a tab,
        // `find` gives npos and the whole text stays.
        const std::wstring text = buffer;
        RECT rect{};
        if (GetMenuItemRect(nullptr, menu, i, &rect))
            items.push_back({text.substr(0, text.find(L'\t')), ToRect(rect)});
    }
    return items;
}

// By the arrow that it hangs from.
std::wstring NameList(HWND list) {
    const HWND owner = GetWindow(list, GW_OWNER);
    const std::vector<Target> controls = ListControls(owner);
    const Rect frame = GetFrame(list);
    std::wstring_view name = L"unknown list";
    int nearest = INT_MAX;
    for (const Place& place : kPlaces) {
        if (place.way != Place::Way::ArrowBeside || place.from != GetText(owner)) continue;
        const std::optional<Point> arrow = place.FindEntrance(controls);
        // The arrow must be within the width of the list, or one in another column at the same
        // height could win.
        if (!arrow || arrow->x < frame.left || arrow->x > frame.right) continue;
        // A list may open below its arrow or above it, so the nearer edge counts. For a list from
        // 300 to 420 and an arrow at 290, the distance is 10.
        const int distance = std::min(std::abs(frame.top - arrow->y), std::abs(frame.bottom - arrow->y));
        if (distance >= nearest) continue;
        nearest = distance;
        name = place.name;
    }
    return std::wstring(name);
}

std::wstring NameMessageBox(HWND box) {
    if (GetText(box) == kFolderPickerTitle) return kFolderPickerTitle;
    constexpr int kTextId = 0xFFFF;
    // The system's message box gives its text this id. Messages that differ only after the first
    // 28 characters share a name.
    return L"message " + GetText(GetDlgItem(box, kTextId)).substr(0, kNameLength);
}

// The toolkit's own controls have no such small ids.
bool IsMessageBox(HWND window) {
    // A box with Yes and No has neither of the first two.
    return GetDlgItem(window, IDOK) || GetDlgItem(window, IDCANCEL) || GetDlgItem(window, IDYES);
}

// Those that take input, topmost first.
struct OpenWindows {
    std::vector<HWND> menus, lists, dialogs;
};

OpenWindows ListOpenWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&windows));
    OpenWindows open;
    bool anyDisabled = false;
    for (const HWND window : windows) {
        const std::wstring className = GetClass(window);
        // These are the system's window classes for menus and for dialogs.
        if (className == L"#32768") open.menus.push_back(window);
        if (className != L"#32770") continue;
        // A modal dialog disables its owner, so disabled dialogs are those waiting behind another.
        // An enabled one without a title is taken for a drop-down list.
        if (!IsWindowEnabled(window))
            anyDisabled = true;
        else
            (GetText(window).empty() ? open.lists : open.dialogs).push_back(window);
    }

    // No dialog at all is no error, as before the first window opens. But if there are only
    // disabled ones, a modal dialog has gone without enabling its owner, and no click could get
    // any further.
    if (anyDisabled && open.dialogs.empty()) throw std::runtime_error("every dialog is disabled");
    if (open.dialogs.size() > 1)
        throw std::runtime_error(
            Narrow(GetText(open.dialogs[1]) + L" takes input behind " + GetText(open.dialogs[0])));
    if (open.lists.size() > 1) throw std::runtime_error("two lists are open");
    if (!open.lists.empty() && !IsWindowEnabled(GetWindow(open.lists[0], GW_OWNER)))
        throw std::runtime_error("a list takes input above a modal dialog");
    // Capture is in order while the left button is down, in a menu, or while the system moves or
    // sizes a window. Otherwise it would keep drawing the mouse input to one window.
    if (GetCapture() && open.menus.empty() && GetAsyncKeyState(VK_LBUTTON) >= 0) {
        GUITHREADINFO thread{.cbSize = sizeof thread};
        GetGUIThreadInfo(GetCurrentThreadId(), &thread);
        if (!(thread.flags & (GUI_INMENUMODE | GUI_INMOVESIZE)))
            throw std::runtime_error("the mouse stays captured");
    }
    return open;
}

}  // namespace

Scene Scene::Look() {
    const OpenWindows open = ListOpenWindows();
    if (open.dialogs.empty()) return {};

    // The dialog's area even when a menu or list is in front, so that a click can land beside
    // that.
    Scene scene{.surroundings = GetClient(open.dialogs[0])};
    if (!open.menus.empty()) {
        scene.kind = Kind::Menu;
        scene.window = open.menus[0];
        scene.targets = ListMenuItems(scene.window);
        // Menus have no title, so the first item names them, and the items must be read before
        // this.
        scene.place = L"menu " + (scene.targets.empty() ? L"" : scene.targets[0].text);
    } else if (!open.lists.empty()) {
        scene.kind = Kind::List;
        scene.window = open.lists[0];
        scene.place = NameList(scene.window);
    } else {
        scene.window = open.dialogs[0];
        scene.kind = IsMessageBox(scene.window) ? Kind::MessageBox : Kind::Dialog;
        scene.place = scene.kind == Kind::Dialog ? GetText(scene.window) : NameMessageBox(scene.window);
    }
    // While a name is edited in place, the focus is in an edit control. That counts as a place of
    // its own.
    if (scene.place == L"Preset Manager" && GetClass(GetFocus()) == L"Edit") scene.place = kPresetEditor;
    scene.frame = GetFrame(scene.window);
    scene.client = GetClient(scene.window);
    if (scene.kind != Kind::Menu) scene.targets = ListControls(scene.window);
    return scene;
}

// Gives null if nothing fits. The result points into `targets`, so it must not outlive them. Among
// the largest controls of equal size the first wins, and those that hold others are passed over.
const Target* FindTarget(const std::vector<Target>& targets, std::wstring_view text) {
    const auto getArea = [](const Target* target) {
        return target ? target->rect.Width() * target->rect.Height() : 0;
    };
    // The last of a name, since a group may bear the title of a control in it.
    const Target* found = nullptr;
    for (const Target& target : targets) {
        const bool isLargest = !target.holdsOthers && getArea(&target) > getArea(found);
        if (text == kLargestControl ? isLargest : target.text == text) found = &target;
    }
    return found;
}

std::optional<Point> Place::FindEntrance(const std::vector<Target>& targets) const {
    const Target* const mark = FindTarget(targets, landmark);
    if (!mark) return std::nullopt;
    if (way != Way::ArrowBeside) return mark->rect.Center();

    std::optional<Point> arrow;
    for (const Target& target : targets) {
        const Rect& rect = target.rect;
        const Point middle = rect.Center();
        // Measured from the left edge of the landmark, so an arrow inside it counts too. The
        // height must match its row.
        const bool isBeside =
            middle.x > mark->rect.left && mark->rect.top <= middle.y && middle.y < mark->rect.bottom;
        // The leftmost arrow wins: of two in the row with their middles at 200 and 400, the one at
        // 200. An arrow partly clipped at the side is not recognised, since its width is no longer
        // exact.
        if (isBeside && rect.Width() == kArrowWidth && (!arrow || middle.x < arrow->x)) arrow = middle;
    }
    return arrow;
}

}  // namespace vx::test
