#include "toolkit/controls/NumberEditor.h"

#include <algorithm>
#include <cstdlib>

#include "model/Strings.h"

namespace vx {
namespace {

constexpr std::size_t kMaxLength = 20;
// Longer numbers stop growing here, outside the range of every int.
constexpr long long kBeyondEveryRange = 1LL << 40;

// An optional sign, then digits. No digits at all read as 0.
std::optional<long long> ParseNumber(std::wstring_view text) {
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    long long number = 0;
    for (const wchar_t character : text) {
        if (!IsDigit(character)) return std::nullopt;
        number = std::min(number * 10 + (character - L'0'), kBeyondEveryRange);
    }
    return negative ? -number : number;
}

}  // namespace

std::wstring CNumberEditor::FormatValue() const {
    const int value = m_holder.GetValue();
    return (value > 0 && IsSigned(m_holder.GetFormat()) ? L"+" : L"") + std::to_wstring(value);
}

int CNumberEditor::GetCaret() const {
    return std::min(m_caret, GetLength());
}

CNumberEditor::Selection CNumberEditor::GetSelection() const {
    const int caret = GetCaret();
    const int anchor = m_anchor && *m_anchor <= GetLength() ? *m_anchor : caret;
    return {std::min(anchor, caret), std::max(anchor, caret)};
}

std::wstring CNumberEditor::GetSelectedText() const {
    const Selection selection = GetSelection();
    return FormatValue().substr(selection.begin, selection.end - selection.begin);
}

void CNumberEditor::MoveCaret(int index, bool select) {
    m_minusPending = false;
    if (!select)
        m_anchor.reset();
    else if (GetSelection().IsEmpty())
        m_anchor = GetCaret();
    m_caret = std::clamp(index, 0, GetLength());
}

void CNumberEditor::Insert(std::wstring_view text) {
    if (FormatValue().size() + text.size() <= kMaxLength) Replace(GetSelection(), text);
}

void CNumberEditor::DeleteBackward() {
    Selection range = GetSelection();
    if (range.IsEmpty() && range.begin > 0) --range.begin;
    if (!range.IsEmpty()) Replace(range, {});
}

void CNumberEditor::DeleteForward() {
    Selection range = GetSelection();
    if (range.IsEmpty() && range.end < GetLength()) ++range.end;
    if (!range.IsEmpty()) Replace(range, {});
}

void CNumberEditor::SetSign(bool negative) {
    const bool replacing = GetSelectedText() == FormatValue();
    const long long magnitude = std::llabs(m_holder.GetValue());
    Accept(negative ? -magnitude : magnitude, GetLength() - GetCaret());
    if (replacing) SelectDigits();
    m_minusPending = negative && magnitude == 0 && m_holder.GetMinimum() < 0;
}

void CNumberEditor::SelectDigits() {
    MoveCaret(IsDigit(FormatValue().front()) ? 0 : 1, false);
    MoveCaret(GetLength(), true);
}

void CNumberEditor::Replace(Selection range, std::wstring_view replacement) {
    std::wstring text = FormatValue();
    const int charactersAfterCaret = static_cast<int>(text.size()) - range.end;
    text.replace(range.begin, range.end - range.begin, replacement);
    const bool negate = m_minusPending && m_holder.GetValue() == 0;
    if (const auto number = ParseNumber(text))
        Accept(negate ? -std::llabs(*number) : *number, charactersAfterCaret);
}

// The caret keeps its distance from the end, because formatting adds a sign or drops zeros at the front.
void CNumberEditor::Accept(long long number, int charactersAfterCaret) {
    if (number < m_holder.GetMinimum() || number > m_holder.GetMaximum()) return;
    m_holder.SetValue(static_cast<int>(number));
    MoveCaret(GetLength() - charactersAfterCaret, false);
}

}  // namespace vx
