/*
 * Builds a native popup menu, from single calls or from a table of rows, then shows it and waits
 * for the choice. An item's text is put together with its keys and hint first and escaped last,
 * just before Windows gets it. The chosen command is returned to the caller and not sent as a
 * message.
 */
#include "toolkit/core/ContextMenu.h"

#include <string>
#include <tuple>

#include "model/Texts.h"
#include "toolkit/core/GenericDialog.h"

namespace vx {
namespace {

struct KeyName {
    int key;
    const wchar_t* name;
};

constexpr KeyName kKeyNames[] = {
    {VK_BACK, L"Backspace"},
    {VK_TAB, L"Tab"},
    {VK_RETURN, text::kKeyEnter},
    {VK_ESCAPE, L"Esc"},
    {VK_END, L"End"},
    {VK_HOME, L"Home"},
    {VK_LEFT, text::kKeyLeft},
    {VK_UP, text::kKeyUp},
    {VK_RIGHT, text::kKeyRight},
    {VK_DOWN, text::kKeyDown},
    {VK_DELETE, text::kKeyDelete},
    {VK_ADD, L"Num +"},
    {VK_SUBTRACT, L"Num -"},
    {VK_OEM_PLUS, text::kKeyPlus},
    {VK_OEM_MINUS, text::kKeyMinus},
};

std::wstring GetKeyName(int key) {
    for (const KeyName& row : kKeyNames)
        if (row.key == key) return row.name;
    // Keys outside the table are either numpad digits, so that VK_NUMPAD7 gives "Num 7", or stand
    // for their own character, as 'Z' does.
    if (VK_NUMPAD0 <= key && key <= VK_NUMPAD9) return L"Num " + std::to_wstring(key - VK_NUMPAD0);
    return {static_cast<wchar_t>(key)};
}

std::wstring GetAcceleratorText(Accelerator accelerator) {
    std::wstring keys;
    if (accelerator.modifiers & Accelerator::Ctrl) keys += L"Ctrl+";
    if (accelerator.modifiers & Accelerator::Shift) keys += L"Shift+";
    if (accelerator.modifiers & Accelerator::Alt) keys += L"Alt+";
    return keys + GetKeyName(accelerator.key);
}

// A menu would take a single ampersand for the mark of a mnemonic and hide it.
std::wstring EscapeAmpersands(std::wstring_view text) {
    std::wstring escaped;
    for (const wchar_t c : text) escaped.append(c == L'&' ? 2 : 1, c);
    return escaped;
}

}  // namespace

CContextMenu::CContextMenu() : m_menu(CreatePopupMenu()) {}

void CContextMenu::Append(std::span<const MenuRow> rows) {
    for (const MenuRow& row : rows) {
        // The order of the tests matters: a row without text is a separator whatever else it
        // holds, and a row with a submenu ignores its command, keys and extra.
        if (row.text.empty()) {
            AppendSeparator();
        } else if (row.subMenu.empty()) {
            AppendItem(row.text, static_cast<int>(row.command), row.accelerator, row.extra);
        } else {
            CContextMenu subMenu;
            subMenu.Append(row.subMenu);
            AppendSubMenu(row.text, std::move(subMenu));
        }
    }
}

void CContextMenu::AppendItem(std::wstring_view text, int command, Accelerator accelerator,
                              std::wstring_view extra) {
    std::wstring item(text);
    // The tab starts the menu's right-hand column. Keys and extra share it, as in "Ctrl+Z, extra";
    // without keys the extra needs the tab itself.
    if (accelerator.key) item += L'\t' + GetAcceleratorText(accelerator);
    if (!extra.empty()) item.append(accelerator.key ? L", " : L"\t").append(extra);
    AppendMenuW(m_menu.get(), MF_STRING, command, EscapeAmpersands(item).c_str());
}

void CContextMenu::AppendSeparator() {
    AppendMenuW(m_menu.get(), MF_SEPARATOR, 0, nullptr);
}

void CContextMenu::AppendSubMenu(std::wstring_view text, CContextMenu subMenu) {
    const auto handle = reinterpret_cast<UINT_PTR>(subMenu.GetHandle());
    // A successful append hands the submenu to this menu, so its own handle must let go or it
    // would be destroyed twice. After a failure it keeps the handle and destroys it on return.
    if (handle && AppendMenuW(m_menu.get(), MF_POPUP, handle, EscapeAmpersands(text).c_str()))
        std::ignore = subMenu.m_menu.release();  // it is destroyed with this menu now
}

int CContextMenu::GetItemCount() const {
    // Windows answers -1 on failure, which becomes an empty count.
    return std::max(GetMenuItemCount(m_menu.get()), 0);
}

int CContextMenu::GetItemId(int position) const {
    // A submenu's id comes back as -1, which the cast and the maximum turn into 0.
    return std::max(static_cast<int>(GetMenuItemID(m_menu.get(), position)), 0);
}

void CContextMenu::CheckItem(int command, bool check) {
    CheckMenuItem(m_menu.get(), command, check ? MF_CHECKED : MF_UNCHECKED);
}

void CContextMenu::EnableItem(int command, bool enable) {
    EnableMenuItem(m_menu.get(), command, enable ? MF_ENABLED : MF_GRAYED);
}

int CContextMenu::Track(CGenericControl& control, Point point) {
    // Messages are handled during the wait and may destroy the dialog, hence the weak reference.
    // The command is returned even then, so a caller must check that its own objects still exist
    // before acting on it.
    const TWeakRef dialog(control.GetDialog());
    const Point at = control.ClientToScreen(point);
    if (dialog) dialog->SetTooltipsActive(false);
    // TPM_RETURNCMD makes the result the chosen command, or 0 when the menu is dismissed.
    const int command = TrackPopupMenu(m_menu.get(), TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0,
                                       control.GetDialogWindow(), nullptr);
    if (!dialog) return command;
    dialog->SetTooltipsActive(true);
    // The menu has swallowed the release of the button that opened it.
    dialog->ReleaseMouse();
    return command;
}

}  // namespace vx
