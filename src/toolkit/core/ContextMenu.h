#pragma once

#include <memory>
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

// Fills one menu, on first use, for all the controls that share it.
class CContextMenuProvider {
public:
    virtual ~CContextMenuProvider() = default;

    CContextMenu& GetMenu();

protected:
    virtual void FillMenu(CContextMenu& menu) = 0;

private:
    friend class CContextMenuProviderRef;

    std::unique_ptr<CContextMenu> m_menu;
    int m_useCount = 0;
    CContextMenuProvider** m_registration = nullptr;
};

// One use of a shared provider, or none. The provider goes with its last use.
class CContextMenuProviderRef {
public:
    CContextMenuProviderRef() = default;

    explicit operator bool() const { return m_provider != nullptr; }
    CContextMenuProvider* operator->() const { return m_provider.get(); }

private:
    template <typename Provider>
    friend CContextMenuProviderRef GetContextMenuProvider();

    explicit CContextMenuProviderRef(CContextMenuProvider*& registration);
    static void Release(CContextMenuProvider* provider);

    TUniqueHandle<CContextMenuProvider*, Release> m_provider;
};

// The registry: the one live provider of each class, made when it is first asked for. Dialog thread only.
template <typename Provider>
CContextMenuProviderRef GetContextMenuProvider() {
    static constinit CContextMenuProvider* registration = nullptr;
    if (!registration) registration = new Provider;
    return CContextMenuProviderRef(registration);
}

}  // namespace vx
