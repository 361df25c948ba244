#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/controls/ValueHolder.h"

namespace vx {

// The caret, the selection and the editing rules of a number field. There is no text buffer: the text is
// always the holder's value, and an edit that does not leave a number within its range changes nothing.
class CNumberEditor {
public:
    // Character indices; `end` is exclusive.
    struct Selection {
        int begin = 0;
        int end = 0;

        bool IsEmpty() const { return begin == end; }
    };

    explicit CNumberEditor(CValueHolder& holder) : m_holder(holder) {}

    std::wstring FormatValue() const;
    int GetLength() const { return static_cast<int>(FormatValue().size()); }
    int GetCaret() const;
    Selection GetSelection() const;
    std::wstring GetSelectedText() const;

    // The index is clamped to the text. With `select` the selection follows the caret, otherwise it ends.
    void MoveCaret(int index, bool select);

    // Puts the text in place of the selection, or at the caret.
    void Insert(std::wstring_view text);
    // These two delete the selection when there is one.
    void DeleteBackward();
    void DeleteForward();
    // Typed on a zero or over the whole number, the sign holds for the digits that follow.
    void SetSign(bool negative);

private:
    void SelectDigits();
    void Replace(Selection range, std::wstring_view replacement);
    void Accept(long long number, int charactersAfterCaret);

    CValueHolder& m_holder;
    // The value can change behind our back, so both may lie beyond the text.
    int m_caret = 0;
    std::optional<int> m_anchor;
    bool m_minusPending = false;  // typed on a zero, which cannot show it
};

}  // namespace vx
