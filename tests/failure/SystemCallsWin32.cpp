// What the linker calls in place of the system's functions; CMakeLists.txt lists them. An imported function
// is called through a pointer named __imp_..., so it is the pointer that is replaced.

#include "failure/Failure.h"
#include "platform/Win32.h"

namespace {

bool FileFails() {
    if (!vx::test::CScopedFailure::Refuses(vx::test::Resource::File)) return false;
    SetLastError(ERROR_IO_DEVICE);
    return true;
}

}  // namespace

#define WRAP(name, failure)                                                                    \
    extern "C" {                                                                               \
    extern decltype(&(name)) __real___imp_##name;                                              \
    decltype(&(name)) __wrap___imp_##name = [](auto... arguments) {                            \
        using Result = decltype(name(arguments...));                                           \
        return FileFails() ? static_cast<Result>(failure) : __real___imp_##name(arguments...); \
    };                                                                                         \
    }

WRAP(CreateDirectoryW, FALSE)
WRAP(CreateFileW, INVALID_HANDLE_VALUE)
WRAP(DeleteFileW, FALSE)
WRAP(FindFirstFileW, INVALID_HANDLE_VALUE)
WRAP(FindNextFileW, FALSE)
WRAP(FlushFileBuffers, FALSE)
WRAP(GetFileAttributesW, INVALID_FILE_ATTRIBUTES)
WRAP(GetFileInformationByHandle, FALSE)
WRAP(GetFileSizeEx, FALSE)
WRAP(MoveFileExW, FALSE)
WRAP(ReadFile, FALSE)
WRAP(WriteFile, FALSE)
