#pragma once

#include <string>
#include <string_view>

namespace vx {

// Where a document that is installed with the module lies: beside it or, failing that, one folder up.
std::wstring LocateModuleDocument(std::wstring_view modulePath, std::wstring_view fileName);

}  // namespace vx
