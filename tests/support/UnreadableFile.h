#pragma once

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include "platform/UniqueHandle.h"
#else
#include <sys/stat.h>

#include <filesystem>
#endif

namespace vx::test {

// While it lives, a folder lists the file, but nobody can read it: another program has it open and shares
// it with no one. Where a file cannot be held so, and root reads every file, a pipe takes its place.
class CUnreadableFile {
public:
    explicit CUnreadableFile(const std::wstring& path) {
#ifdef _WIN32
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("There is no such file to hold.");
        m_file.reset(file);
#else
        std::filesystem::remove(path);
        if (mkfifo(std::filesystem::path(path).c_str(), 0600) != 0)
            throw std::runtime_error("No pipe can take the file's place.");
#endif
    }

private:
#ifdef _WIN32
    UniqueKernelHandle m_file;
#endif
};

}  // namespace vx::test
