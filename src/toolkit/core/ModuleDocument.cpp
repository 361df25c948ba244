#include "toolkit/core/ModuleDocument.h"

#include "platform/Files.h"

namespace vx {
namespace {

std::wstring_view GetFolderOf(std::wstring_view path) {
    return path.substr(0, path.rfind(kPathSeparator));
}

}  // namespace

std::wstring LocateModuleDocument(std::wstring_view modulePath, std::wstring_view fileName) {
    const std::wstring_view folder = GetFolderOf(modulePath);
    const std::wstring beside = JoinPath(folder, fileName);
    return IsPathFree(beside) ? JoinPath(GetFolderOf(folder), fileName) : beside;
}

}  // namespace vx
