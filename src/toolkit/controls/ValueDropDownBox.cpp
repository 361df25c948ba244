/*
 * Keeps a list of texts with values and shows the one that matches the holder's value, while a
 * popup menu or a selection move sets another. No current index is stored: painting, moves and the
 * menu's check mark read the value afresh, so a change made elsewhere shows at the next paint. A
 * separator is an entry without a value, and it takes up an index like the others.
 */
#include "toolkit/controls/ValueDropDownBox.h"

#include <algorithm>

#include "toolkit/controls/GenericButton.h"
#include "toolkit/core/ContextMenu.h"
#include "toolkit/draw/Triangle.h"

namespace vx {
namespace {

constexpr std::size_t kMaxEntries = 200;

}  // namespace

CValueDropDownBox::CValueDropDownBox(CGenericButton& owner, CValueHolder& holder)
    : CValueComponent(owner, holder), m_button(owner) {}

void CValueDropDownBox::AddEntry(std::wstring_view text, int value) {
    Append({std::wstring(text), value});
}

void CValueDropDownBox::Append(Entry entry) {
    if (m_entries.size() < kMaxEntries) m_entries.push_back(std::move(entry));
}

int CValueDropDownBox::GetCurrentIndex() const {
    // The value is wrapped in an optional, so a separator cannot match it. Of entries with equal
    // values the first wins. The fallback 0 is also returned for an empty list, where it is not a
    // valid index.
    const auto found = std::ranges::find(m_entries, std::optional(GetValue()), &Entry::value);
    return found == m_entries.end() ? 0 : static_cast<int>(found - m_entries.begin());
}

std::wstring CValueDropDownBox::GetCurrentText() const {
    return m_entries.empty() ? std::wstring() : m_entries[GetCurrentIndex()].text;
}

void CValueDropDownBox::ShowPopup() {
    // An item's command is its index + 1: 0 means that nothing was chosen, and a value may be any int.
    CContextMenu menu;
    const std::vector<Entry> offered = m_entries;  // timers keep running while the menu is open
    int command = 0;
    for (const Entry& entry : offered) {
        // Separators use up a number too, which keeps command - 1 equal to the index: for an item,
        // a separator and an item the commands are 1 and 3, and 3 leads back to offered[2].
        ++command;
        if (!entry.value) {
            menu.AppendSeparator();
            continue;
        }
        menu.AppendItem(entry.text, command);
        menu.CheckItem(command, *entry.value == GetValue());
    }

    const Rect box = GetOwnerRect();
    // Messages are handled while the menu is open and may destroy the owner, so the box is touched
    // again only if the owner is still there.
    const TWeakRef owner(&GetOwner());
    const int chosen = menu.Track(GetOwner(), {box.left, box.bottom});
    if (owner && chosen > 0) SetValue(*offered[chosen - 1].value);
}

void CValueDropDownBox::MoveSelection(SelectionMove move) {
    const int count = static_cast<int>(m_entries.size());
    const int direction = GetSearchDirection(move);
    // First and Last replace only the starting point; the loop still walks on past separators.
    // With direction 1 from index 3 of 5 it starts at 4, and if that is a separator, index 5 ends
    // the loop and the value stays.
    int index = GetCurrentIndex() + direction;
    if (move == SelectionMove::First) index = 0;
    if (move == SelectionMove::Last) index = count - 1;
    for (; 0 <= index && index < count; index += direction) {
        if (const auto value = m_entries[index].value) return SetValue(*value);
    }
}

void CValueDropDownBox::OnPaint(ControlDraw& dc) const {
    const CBufferScope buffer(dc);
    const FontStyle font = m_button.GetFontStyle();
    const int arrowAreaWidth = IsSmall(font) ? 15 : 19;
    const int overlap = m_button.GetButtonKind() == ButtonKind::Framed ? 0 : 2;

    const Rect box = GetOwnerRect();
    const Rect textPart{box.left, box.top, box.right - arrowAreaWidth, box.bottom};
    // In a box from 0 to 100 with an arrow area of 19, the text part ends at 81 and the arrow part
    // starts at 79, or at 81 for a framed button.
    const Rect arrowPart{textPart.right - overlap, box.top, box.right, box.bottom};
    PaintFrame(dc, textPart, m_button.HasFocus());
    PaintFrame(dc, arrowPart, false);

    const Color color = m_button.GetStateTextColor(dc);
    if (IsSmall(font))
        DrawSmallDownTriangle(dc, arrowPart, color);
    else
        DrawDownTriangle(dc, arrowPart, color);
    dc.DrawText(GetCurrentText(),
                {textPart.left + 4, textPart.top + 3, textPart.right - 3, textPart.bottom - 3},
                {.font = font, .color = color, .align = m_button.GetTextAlign()});
}

void CValueDropDownBox::PaintFrame(ControlDraw& dc, const Rect& rect, bool focused) const {
    const ButtonKind kind = m_button.GetButtonKind();
    const ButtonState state{.enabled = m_button.IsEnabled(),
                            .hot = m_button.IsHot(),
                            .pressed = m_button.IsPressed(),
                            .focused = focused && kind != ButtonKind::Flat};
    dc.DrawButtonFrame(rect, state, m_button.GetBackgroundColor(dc), kind);
}

}  // namespace vx
