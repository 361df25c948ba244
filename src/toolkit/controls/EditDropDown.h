#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls/GenericDropDown.h"
#include "toolkit/controls/TextBox.h"

namespace vx {

// A one-line text box with a list of suggestions. Typing narrows the list to the entries that begin with the
// text, in either case, and opens or closes it; Up, Down, Enter and Escape work it from the box.
class CEditDropDown final : public CGenericDropDown {
public:
    explicit CEditDropDown(CGenericControl* parent, std::wstring_view caption = {});

    // Read it before the dialog closes, in OnOK.
    std::wstring GetText() const { return m_textBox.GetText(); }
    void SetText(std::wstring_view text);
    CTextBox& GetTextBox() const { return m_textBox; }

    void AddItem(std::wstring text);
    // Compares exactly.
    bool HasItem(std::wstring_view text) const;
    // By character code.
    void SortItems();

    void Open(bool open) override;
    // Hands its tooltip to the text box.
    void OnCreate(bool update) override;
    void SetRect(const Rect& rect) override;
    void SetFocus() override { m_textBox.SetFocus(); }

private:
    class CEditDropDownTextBox;

    void OnSelect(const TreeItem* item, bool byUser) override;
    bool ListTakesFocus() const override { return !m_textBox.HasFocus(); }
    bool OnTextKeyDown(int key);
    void FilterIfTextChanged();
    void ListItems(std::wstring_view prefix = {});

    CTextBox& m_textBox;
    std::vector<std::wstring> m_items;  // all of them, whatever the list shows
    std::wstring m_knownText;           // the text when it was last set or filtered by
};

}  // namespace vx
