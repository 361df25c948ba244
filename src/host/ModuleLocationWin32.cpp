#include "host/ModuleLocation.h"

#include <cstring>

#include "platform/Module.h"

namespace vx {
namespace {

bool IsFile(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsLoadedModule(void* handle) {
    constexpr DWORD kByAddress =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    return handle && GetModuleHandleExW(kByAddress, static_cast<LPCWSTR>(handle), &module) &&
           module == handle;
}

}  // namespace

bool AdoptModuleFilePath(CHostSuites& suites, abi::PluginRef plugin) noexcept {
    SetModuleFilePath({});
    const auto* suite = suites.Acquire<abi::PluginsSuite>();
    if (!suite) return false;

    abi::FileSpec file{};
    if (!plugin || suite->GetPluginFileSpecification(plugin, &file) != 0) return true;
    // A letter that the code page lacks arrives as something else, and the path then names no file.
    wchar_t path[kMaxModulePathLength + 1] = {};
    const auto length = static_cast<int>(strnlen(file.path, sizeof file.path));
    if (MultiByteToWideChar(CP_ACP, 0, file.path, length, path, kMaxModulePathLength) > 0 && IsFile(path))
        SetModuleFilePath(path);
    return true;
}

bool AdoptModuleInstance(CHostSuites& suites, abi::PluginRef plugin) noexcept {
    SetModuleInstance(nullptr);
    if (!plugin) return true;
    const auto* suite = suites.Acquire<abi::AccessSuite>();
    if (!suite) return false;

    abi::AccessRef access = nullptr;
    abi::AccessInfo info{};
    if (suite->GetPluginAccess(plugin, &access) != 0 || !access || suite->GetAccessInfo(access, &info) != 0)
        return true;
    void* handle = info.resourceModule ? info.resourceModule : info.defaultModule;
    if (IsLoadedModule(handle)) SetModuleInstance(static_cast<HINSTANCE>(handle));
    return true;
}

}  // namespace vx
