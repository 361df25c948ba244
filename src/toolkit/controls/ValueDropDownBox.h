#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls/SelectionMove.h"
#include "toolkit/controls/ValueComponent.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {

class CGenericButton;

// A box with an arrow that shows the entry of the current value and offers the others in a popup menu.
class CValueDropDownBox : public CValueComponent {
public:
    // The box takes its frame and its pressed look from the owner.
    CValueDropDownBox(CGenericButton& owner, CValueHolder& holder);

    // The box holds 200 entries; further ones are dropped.
    void AddEntry(std::wstring_view text, int value);
    // Its value is its index.
    void AddIndexedEntry(std::wstring_view text) { AddEntry(text, static_cast<int>(m_entries.size())); }
    // A separator.
    void AddEmptyEntry() { Append({}); }
    void ClearEntries() { m_entries.clear(); }

    // That of the first entry when none has the current value.
    virtual std::wstring GetCurrentText() const;

    // Waits for the user, then sets the value that they chose, if any.
    void ShowPopup();
    // Sets the value of another entry, skipping separators and stopping at the ends.
    void MoveSelection(SelectionMove move);

    void OnPaint(ControlDraw& dc) const;

private:
    struct Entry {
        std::wstring text;
        std::optional<int> value;  // none for a separator
    };

    void Append(Entry entry);
    int GetCurrentIndex() const;
    void PaintFrame(ControlDraw& dc, const Rect& rect, bool focused) const;

    const CGenericButton& m_button;
    std::vector<Entry> m_entries;
};

}  // namespace vx
