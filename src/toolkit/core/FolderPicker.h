#pragma once

#include <string>
#include <string_view>

#include "platform/Win32.h"

namespace vx {

class CGenericControl;

// The shell's folder dialog, starting at `path` unless that is empty. When the user chooses a folder of the
// file system, `path` becomes it, ending in a backslash; otherwise false, and `path` stays as it was.
[[nodiscard]] bool BrowseForFolder(std::wstring& path, HWND owner, const std::wstring& title);

// The same over the dialog of a control. The title is the label and a colon.
[[nodiscard]] bool PickFolder(std::wstring& path, CGenericControl& owner, std::wstring_view label);

}  // namespace vx
