#pragma once

#include "support/WindowDriver.h"

#include <shlobj.h>

#include <stdexcept>

// What a user does in the dialogs for presets and preferences, for the tests of the classes and of the built
// module alike.

namespace vx::test {

// The edit fields of the save dialog, from the top.
enum class SaveField { Name, Group, Notes };

inline HWND FindField(CWindowDriver& user, HWND dialog, SaveField field) {
    return user.FindByClass(dialog, L"Edit", static_cast<int>(field));
}

inline void Retype(CWindowDriver& user, HWND field, std::wstring_view text) {
    user.Click(field);
    user.PressKey(VK_HOME, {VK_CONTROL});
    user.PressKey(VK_END, {VK_CONTROL, VK_SHIFT});
    user.PressKey(VK_BACK);
    user.Type(text);
}

inline void ClickAndWaitForClose(CWindowDriver& user, HWND dialog, std::wstring_view button) {
    user.Click(user.Find(dialog, button));
    user.WaitForClose(dialog);
}

// By message, since the tree of the shell's folder dialog is not ours to test. False when it did not follow.
inline bool SelectInPicker(CWindowDriver& user, HWND picker, const std::wstring& folder) {
    user.OnWindowThread(
        [&] { SendMessageW(picker, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder.c_str())); });
    return folder.ends_with(L'\\' + user.GetText(user.FindByClass(picker, L"Edit")));
}

// Clicks a button that opens the shell's folder dialog, and answers that. Wine's dialog now and then cannot
// find a folder that was made a moment ago; it is then cancelled and opened again.
inline void PickFolderWith(CWindowDriver& user, HWND dialog, std::wstring_view button,
                           const std::wstring& folder) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        user.Click(user.Find(dialog, button));
        HWND picker = nullptr;
        user.WaitUntil("the folder picker", [&] {
            picker = GetLastActivePopup(dialog);
            return picker != dialog && IsWindowVisible(picker);
        });
        const bool selected = SelectInPicker(user, picker, folder);
        user.Click(GetDlgItem(picker, selected ? IDOK : IDCANCEL));
        user.WaitForClose(picker);
        if (selected) return;
    }
    throw std::runtime_error("The folder picker does not find the folder.");
}

enum class PreferencesPage { Mask, Interface, Performance };

// The tabs have no windows of their own.
inline void ShowPreferencesPage(CWindowDriver& user, HWND dialog, PreferencesPage page) {
    user.Click(dialog, Point{70 + 90 * static_cast<int>(page), 20});
}

// The list of the preset manager or of the import dialog. Rows count from 0, groups included; those above the
// one that is meant must have no notes.
class CPresetListSteps {
public:
    CPresetListSteps(CWindowDriver& user, HWND dialog) : m_user(user), m_dialog(dialog) {
        // The manager's group of the same title lies above it.
        m_list = user.Find(dialog, L"Presets", user.GetText(dialog) == L"Preset Manager" ? 1 : 0);
    }

    void Select(int row) { m_user.Click(m_list, Point{200, GetMiddle(row)}); }
    void CheckGroup(int row) { m_user.Click(m_list, Point{28, GetMiddle(row)}); }
    void CheckPreset(int row) { m_user.Click(m_list, Point{48, GetMiddle(row)}); }

    // Types over the text that "Rename" or "Notes" offers, and returns the field, which is still open.
    HWND Edit(std::wstring_view button, std::wstring_view text) {
        m_user.Click(m_user.Find(m_dialog, button));
        const HWND field = m_user.FindByClass(m_dialog, L"Edit");
        m_user.PressKey(VK_BACK);
        m_user.Type(text);
        return field;
    }
    void Commit() { m_user.PressKey(VK_RETURN, {VK_CONTROL}); }

private:
    static int GetMiddle(int row) { return row * 20 + 10; }

    CWindowDriver& m_user;
    HWND m_dialog;
    HWND m_list;
};

}  // namespace vx::test
