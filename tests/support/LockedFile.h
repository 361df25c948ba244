#pragma once

#include <stdexcept>
#include <string>

#include "platform/UniqueHandle.h"

namespace vx::test {

// While the handle lives the file can be read, but neither replaced nor deleted: another program has it open.
inline UniqueKernelHandle LockFileAt(const std::wstring& path) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("There is no such file to lock.");
    return UniqueKernelHandle(file);
}

}  // namespace vx::test
