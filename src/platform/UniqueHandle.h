/*
 * Makes std::unique_ptr an owner of Windows handles, with the releasing function fixed in the
 * type.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "platform/Win32.h"

namespace vx {

template <typename Handle, auto Close>
struct THandleCloser {
    using pointer = Handle;
    // Not called for null. INVALID_HANDLE_VALUE is not null, so it must be turned into null before
    // an owner takes it.
    void operator()(Handle handle) const { Close(handle); }
};

// Owns a Windows handle whose "none" is null.
template <typename Handle, auto Close>
using TUniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, THandleCloser<Handle, Close>>;

using UniqueKernelHandle = TUniqueHandle<HANDLE, CloseHandle>;
using UniqueLibrary = TUniqueHandle<HMODULE, FreeLibrary>;
using UniqueBitmap = TUniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = TUniqueHandle<HBRUSH, DeleteObject>;
using UniqueFont = TUniqueHandle<HFONT, DeleteObject>;
using UniqueMemoryDc = TUniqueHandle<HDC, DeleteDC>;
using UniqueMenu = TUniqueHandle<HMENU, DestroyMenu>;

}  // namespace vx
