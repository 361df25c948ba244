#pragma once

#include <span>
#include <string_view>

#include "platform/UniqueHandle.h"
#include "toolkit/core/CommandId.h"

namespace vx {

class CGenericControl;

// The keys that a menu item shows behind its text. Showing them is all: the dialog handles the keys.
struct Accelerator {
    enum Modifier { Alt = 1, Ctrl = 2, Shift = 4 };

    int modifiers = 0;
    int key = 0;  // a virtual key, or a character that stands for itself; 0 for none
};

// One line of a menu's table: an item, a submenu, or with no text a separator.
struct MenuRow {
    std::wstring_view text = {};
    CommandId command = CommandId::None;
    Accelerator accelerator = {};
    std::wstring_view extra = {};
    std::span<const MenuRow> subMenu = {};
};

inline constexpr MenuRow kMenuSeparator{};

// A native popup menu. Without memory for it, it stays empty and nothing can be chosen.
class CContextMenu {
public:
    CContextMenu();

    void Append(std::span<const MenuRow> rows);
    // `extra` names another way to the command, such as a double click.
    void AppendItem(std::wstring_view text, int command, Accelerator accelerator = {},
                    std::wstring_view extra = {});
    void AppendSeparator();
    void AppendSubMenu(std::wstring_view text, CContextMenu subMenu);

    int GetItemCount() const;
    // 0 for a separator or a submenu.
    int GetItemId(int position) const;
    void CheckItem(int command, bool check);
    void EnableItem(int command, bool enable);

    // Shows the menu at a point of the control's client area and waits. The chosen command, or 0.
    int Track(CGenericControl& control, Point point);

    HMENU GetHandle() const { return m_menu.get(); }

private:
    UniqueMenu m_menu;
};

}  // namespace vx
