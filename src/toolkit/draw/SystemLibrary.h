#pragma once

#include "platform/UniqueHandle.h"

namespace vx {

// Looks in the system folder only: a library planted beside a picture must never be loaded. Null when it
// is not there.
inline UniqueLibrary LoadSystemLibrary(const wchar_t* name) {
    return UniqueLibrary(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

}  // namespace vx
