#pragma once

#include <string>
#include <string_view>

namespace vx {

// Hands a web address to the user's browser.
void OpenURL(const std::wstring& address);

// Opens a document that is installed with the module in the application that the user has for it.
[[nodiscard]] bool OpenModuleDocument(std::wstring_view fileName);

// Where such a document lies: beside the module or, failing that, one folder up.
std::wstring LocateModuleDocument(std::wstring_view modulePath, std::wstring_view fileName);

}  // namespace vx
