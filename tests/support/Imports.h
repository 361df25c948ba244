#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Win32.h"

namespace vx::test {

// A function that a loaded module takes from a library.
struct Import {
    const char* library;
    std::string_view name;  // empty when it goes by number
    void** slot;

    // From now on that module, and no other, calls `function` in its place.
    void Redirect(void* function) const {
        DWORD protection = 0;
        VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
        *slot = function;
        VirtualProtect(slot, sizeof *slot, protection, &protection);
    }
};

inline std::vector<Import> ListImports(HMODULE module) {
    char* const base = reinterpret_cast<char*>(module);
    const auto& headers =
        *reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(
        base + headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);

    std::vector<Import> imports;
    for (; library->Name; ++library) {
        const auto* entry = reinterpret_cast<ULONGLONG*>(base + library->OriginalFirstThunk);
        for (auto* slot = reinterpret_cast<void**>(base + library->FirstThunk); *entry; ++entry, ++slot) {
            const char* const name =
                IMAGE_SNAP_BY_ORDINAL(*entry) ? "" : base + *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name);
            imports.push_back({base + library->Name, name, slot});
        }
    }
    return imports;
}

}  // namespace vx::test
