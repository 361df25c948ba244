/*
 * Checks the text that menu rows get and the lifetime of a menu shared through its provider. The
 * tests read the real Win32 menu by its handle, so they see what Windows would show. The provider
 * counts how often it is filled, which tells a shared menu from a rebuilt one.
 */
#include "toolkit/core/ContextMenu.h"
#include "toolkit/core/ContextMenuProvider.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

std::wstring GetItemText(HMENU menu, int position) {
    // Zeroed, so a failed read gives an empty text; one of 100 characters or more is cut.
    wchar_t text[100]{};
    GetMenuStringW(menu, position, text, std::size(text), MF_BYPOSITION);
    return text;
}

// Modifiers appear as Ctrl, Shift, Alt in whatever order they were combined. A single ampersand
// would underline the next letter, so it is doubled.
TEST(ContextMenu, ShowsTheAcceleratorBehindATab) {
    using enum Accelerator::Modifier;
    const struct {
        MenuRow row;
        const wchar_t* expected;
    } cases[] = {
        {{L"T", CommandId::Undo}, L"T"},
        {{L"T", CommandId::Undo, {Ctrl, 'Z'}}, L"T\tCtrl+Z"},
        {{L"T", CommandId::Undo, {Alt | Shift | Ctrl, VK_OEM_PLUS}}, L"T\tCtrl+Shift+Alt+Plus"},
        {{L"T", CommandId::Undo, {Alt, '['}}, L"T\tAlt+["},
        {{L"T", CommandId::Undo, {0, VK_NUMPAD4}, L"E"}, L"T\tNum 4, E"},
        {{L"T", CommandId::Undo, {}, L"E"}, L"T\tE"},
        {{L"Head & Shoulders", CommandId::Undo}, L"Head && Shoulders"},
    };
    for (const auto& c : cases) {
        CContextMenu menu;
        menu.Append({&c.row, 1});
        EXPECT_EQ(GetItemText(menu.GetHandle(), 0), c.expected);
    }
}

constexpr MenuRow kSubRows[] = {{L"Inner", CommandId::Redo}};
constexpr MenuRow kRows[] = {
    {L"Outer", CommandId::Undo}, kMenuSeparator, {.text = L"More", .subMenu = kSubRows}};

class CCountingProvider : public CContextMenuProvider {
public:
    // Static, since the test never creates the provider itself; it must be reset because it
    // outlives a test.
    static inline int fills = 0;

protected:
    void FillMenu(CContextMenu& menu) override {
        ++fills;
        menu.Append(kRows);
    }
};

TEST(ContextMenu, ProviderIsSharedFilledOnceAndGoesWithItsLastUse) {
    CCountingProvider::fills = 0;
    auto first = GetContextMenuProvider<CCountingProvider>();
    auto second = GetContextMenuProvider<CCountingProvider>();
    const HMENU menu = first->GetMenu().GetHandle();
    const HMENU subMenu = GetSubMenu(menu, 2);
    EXPECT_EQ(second->GetMenu().GetHandle(), menu);
    EXPECT_EQ(CCountingProvider::fills, 1);

    first = {};
    EXPECT_EQ(GetItemText(subMenu, 0), L"Inner");
    EXPECT_EQ(second->GetMenu().GetItemId(0), static_cast<int>(CommandId::Undo));
    EXPECT_EQ(second->GetMenu().GetItemId(2), 0);

    second = {};
    // Checked before another menu is created, because Windows may reuse a handle value. Destroying
    // a menu destroys its submenus too.
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_FALSE(IsMenu(subMenu));
    EXPECT_EQ(GetContextMenuProvider<CCountingProvider>()->GetMenu().GetItemCount(), 3);
    EXPECT_EQ(CCountingProvider::fills, 2);
}

}  // namespace
}  // namespace vx
