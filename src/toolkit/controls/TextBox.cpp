#include "toolkit/controls/TextBox.h"

namespace vx {

std::wstring CTextBox::GetText() const {
    if (!HasWindow()) return GetCaption();
    const int capacity = GetWindowTextLengthW(GetWindow()) + 1;
    std::wstring text(capacity, L'\0');
    text.resize(GetWindowTextW(GetWindow(), text.data(), capacity));
    return text;
}

void CTextBox::SelectAll() {
    if (HasWindow()) SendMessageW(GetWindow(), EM_SETSEL, 0, -1);
}

}  // namespace vx
