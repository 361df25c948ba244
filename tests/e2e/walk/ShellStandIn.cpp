#include "e2e/walk/ShellStandIn.h"

#include <shlobj.h>

#include <stdexcept>
#include <string_view>

namespace vx::test {
namespace {

std::vector<std::wstring> g_folders;
unsigned g_folderTurn = 0;
unsigned g_openTurn = 0;

HINSTANCE WINAPI PretendToOpen(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT) {
    constexpr INT_PTR kOpened = 33;
    return reinterpret_cast<HINSTANCE>(++g_openTurn % 2 == 0 ? kOpened : ERROR_FILE_NOT_FOUND);
}

PIDLIST_ABSOLUTE WINAPI OfferFolder(BROWSEINFOW* info) {
    const std::wstring& folder = g_folders[g_folderTurn++ % g_folders.size()];
    if (MessageBoxW(info->hwndOwner, folder.c_str(), kFolderPickerTitle, MB_OKCANCEL) != IDOK) return nullptr;
    return ILCreateFromPathW(folder.c_str());
}

// An import without a stand-in is refused: it might be a new way out.
ULONGLONG FindStandIn(std::string_view name, ULONGLONG original) {
    if (name == "ShellExecuteW") return reinterpret_cast<ULONGLONG>(&PretendToOpen);
    if (name == "SHBrowseForFolderW") return reinterpret_cast<ULONGLONG>(&OfferFolder);
    if (name.starts_with("SHGet")) return original;
    throw std::runtime_error("no stand-in for the shell's " + std::string(name));
}

void Overwrite(ULONGLONG& slot, ULONGLONG value) {
    DWORD protection = 0;
    VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
    slot = value;
    VirtualProtect(&slot, sizeof slot, protection, &protection);
}

}  // namespace

void ReplaceShell(HMODULE module, std::vector<std::wstring> folders) {
    g_folders = std::move(folders);
    char* const base = reinterpret_cast<char*>(module);
    const auto& headers =
        *reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(
        base + headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    for (; lstrcmpiA(base + library->Name, "shell32.dll") != 0; ++library)
        if (!library->Name) throw std::runtime_error("the module does not import the shell");

    const auto* name = reinterpret_cast<ULONGLONG*>(base + library->OriginalFirstThunk);
    auto* slot = reinterpret_cast<ULONGLONG*>(base + library->FirstThunk);
    for (; *name; ++name, ++slot)
        Overwrite(*slot, FindStandIn(base + *name + offsetof(IMAGE_IMPORT_BY_NAME, Name), *slot));
}

}  // namespace vx::test
