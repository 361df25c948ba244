#include "toolkit/core/Shell.h"

#include "platform/Files.h"
#include "platform/Module.h"
#include "platform/Win32.h"

// Needs <windows.h> before it.
#include <shellapi.h>

namespace vx {
namespace {

std::wstring_view GetFolderOf(std::wstring_view path) {
    return path.substr(0, path.rfind(kPathSeparator));
}

bool OpenWithShell(const std::wstring& target) {
    const HINSTANCE result =
        ShellExecuteW(GetActiveWindow(), L"open", target.c_str(), nullptr, nullptr, SW_RESTORE);
    return reinterpret_cast<INT_PTR>(result) > 32;  // the smaller numbers are error codes
}

}  // namespace

void OpenURL(const std::wstring& address) {
    OpenWithShell(address);
}

bool OpenModuleDocument(std::wstring_view fileName) {
    const std::wstring modulePath = GetModuleFilePath();
    return !modulePath.empty() && OpenWithShell(LocateModuleDocument(modulePath, fileName));
}

std::wstring LocateModuleDocument(std::wstring_view modulePath, std::wstring_view fileName) {
    const std::wstring_view folder = GetFolderOf(modulePath);
    const std::wstring beside = JoinPath(folder, fileName);
    return IsPathFree(beside) ? JoinPath(GetFolderOf(folder), fileName) : beside;
}

}  // namespace vx
