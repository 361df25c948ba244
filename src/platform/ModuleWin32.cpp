#include "platform/Module.h"

// The linker's name for the first byte of the image, which is also its module handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace vx {
namespace {

// Plain storage, so that there is nothing to construct on loading or to free on unloading.
struct {
    HINSTANCE instance;
    wchar_t path[kMaxModulePathLength];
    std::size_t pathLength;
} namedByHost;

HINSTANCE GetOwnImage() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring GetLoaderPath() {
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(GetOwnImage(), path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
    }
}

}  // namespace

HINSTANCE GetModuleInstance() noexcept {
    return namedByHost.instance ? namedByHost.instance : GetOwnImage();
}

void SetModuleInstance(HINSTANCE instance) noexcept {
    namedByHost.instance = instance;
}

std::wstring GetModuleFilePath() {
    if (namedByHost.pathLength == 0) return GetLoaderPath();
    return {namedByHost.path, namedByHost.pathLength};
}

void SetModuleFilePath(std::wstring_view path) noexcept {
    namedByHost.pathLength =
        path.size() <= kMaxModulePathLength ? path.copy(namedByHost.path, path.size()) : 0;
}

}  // namespace vx
