#pragma once

#include <string>
#include <vector>

#include "platform/Win32.h"

namespace vx::test {

inline constexpr wchar_t kFolderPickerTitle[] = L"Folder picker";

// Cuts a loaded module off from the shell, for good, so that random input cannot start a browser or a viewer
// or reach the machine's files. Documents open, or fail to, in name only. The folder picker becomes a box
// with OK and Cancel that offers the folders in turn.
void ReplaceShell(HMODULE module, std::vector<std::wstring> folders);

}  // namespace vx::test
