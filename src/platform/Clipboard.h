#pragma once

#include <optional>
#include <string>
#include <string_view>

// Plain text on the clipboard. Windows only.

namespace vx {

// Nothing when the clipboard is busy or holds no text.
std::optional<std::wstring> GetClipboardText();

bool SetClipboardText(std::wstring_view text);

}  // namespace vx
