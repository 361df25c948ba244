#pragma once

#include <string>
#include <string_view>

#include "platform/Win32.h"

// Where this code lives. Both answers default to the image (DLL or program) that it is linked into; the
// host may name others. Windows only; the host's thread only.

namespace vx {

// Owns our window classes and holds our resources.
HINSTANCE GetModuleInstance() noexcept;
// Null restores the default.
void SetModuleInstance(HINSTANCE instance) noexcept;

// The full path of the module's file; empty if the system cannot tell.
std::wstring GetModuleFilePath();
// An empty path, or one of more than kMaxModulePathLength characters, restores the default.
void SetModuleFilePath(std::wstring_view path) noexcept;

constexpr std::size_t kMaxModulePathLength = 2048;

}  // namespace vx
