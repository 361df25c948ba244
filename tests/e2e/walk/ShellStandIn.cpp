/*
 * Walks the imports of a loaded module and redirects those from the shell: to a function here,
 * back to the original, or not at all, in which case it throws. The two functions here keep their
 * turns in counters shared by the whole program, so their answers follow a fixed order from call
 * to call.
 */
#include "e2e/walk/ShellStandIn.h"

#include <shlobj.h>

#include <stdexcept>
#include <string_view>

#include "support/Imports.h"

namespace vx::test {
namespace {

std::vector<std::wstring> g_folders;
unsigned g_folderTurn = 0;
unsigned g_openTurn = 0;

HINSTANCE WINAPI PretendToOpen(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT) {
    constexpr INT_PTR kOpened = 33;
    // The calls take turns, beginning with a failure: the first returns ERROR_FILE_NOT_FOUND, the
    // second 33, because ShellExecuteW reports success with a value above 32.
    return reinterpret_cast<HINSTANCE>(++g_openTurn % 2 == 0 ? kOpened : ERROR_FILE_NOT_FOUND);
}

PIDLIST_ABSOLUTE WINAPI OfferFolder(BROWSEINFOW* info) {
    // The list must not be empty, as its size is the divisor. Cancel uses up a turn too.
    const std::wstring& folder = g_folders[g_folderTurn++ % g_folders.size()];
    if (MessageBoxW(info->hwndOwner, folder.c_str(), kFolderPickerTitle, MB_OKCANCEL) != IDOK) return nullptr;
    return ILCreateFromPathW(folder.c_str());
}

// An import without a stand-in is refused: it might be a new way out.
void* FindStandIn(std::string_view name, void* original) {
    if (name == "ShellExecuteW") return reinterpret_cast<void*>(&PretendToOpen);
    if (name == "SHBrowseForFolderW") return reinterpret_cast<void*>(&OfferFolder);
    if (name.starts_with("SHGet")) return original;
    throw std::runtime_error("no stand-in for the shell's " + std::string(name));
}

}  // namespace

void ReplaceShell(HMODULE module, std::vector<std::wstring> folders) {
    g_folders = std::move(folders);
    bool found = false;
    for (const Import& import : ListImports(module)) {
        if (lstrcmpiA(import.library, "shell32.dll") != 0) continue;
        import.Redirect(FindStandIn(import.name, *import.slot));
        found = true;
    }
    if (!found) throw std::runtime_error("the module does not import the shell");
}

}  // namespace vx::test
