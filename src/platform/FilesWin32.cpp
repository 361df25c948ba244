/*
 * File and folder access over the wide Win32 calls. Opening for reading, replacing and deleting
 * run inside RetryWhileBusy, whose attempts must leave their error in GetLastError. WriteWholeFile
 * creates a file beside the target, flushes and closes it, then moves it over the target; if a
 * step fails, the new file is deleted and the target keeps its content.
 */
#include "platform/Files.h"

#include "platform/UniqueHandle.h"

#include <shlobj.h>

namespace vx {
namespace {

using UniqueSearch = TUniqueHandle<HANDLE, FindClose>;

// An open fails when its share mode excludes access that another handle already has, so sharing
// everything gives the fewest conflicts, and hinders others least.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// CreateFileW and FindFirstFileW fail with INVALID_HANDLE_VALUE, which is not null: a unique_ptr
// would take it for a handle to close.
HANDLE NullIfInvalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

UniqueKernelHandle Open(const std::wstring& path, DWORD access, DWORD disposition) {
    return UniqueKernelHandle(NullIfInvalid(
        CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

// One of the given attributes is enough. A path that cannot be queried has none.
bool HasAttribute(const std::wstring& path, DWORD attributes) {
    const DWORD found = GetFileAttributesW(path.c_str());
    return found != INVALID_FILE_ATTRIBUTES && (found & attributes) != 0;
}

// A virus scanner, the search indexer or a second host holds a file for a moment now and then.
template <typename Attempt>
bool RetryWhileBusy(Attempt attempt) {
    constexpr int kAttempts = 10;
    constexpr DWORD kPauseMs = 15;
    // Ten attempts with nine pauses between them, so a file that stays busy costs about 135 ms.
    // The host's thread waits that long if it is the caller.
    for (int count = 1; !attempt(); ++count) {
        const DWORD error = GetLastError();
        // Access is also denied while a deleted file waits for its last handle to close, which
        // passes. A lasting denial looks the same and uses up all attempts.
        const bool isBusy = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
        if (!isBusy || count == kAttempts) return false;
        Sleep(kPauseMs);
    }
    return true;
}

// Short, so that it fits wherever the target's name does. No two live threads have the same id, but on a
// shared drive another computer's may: a name that is taken is passed over.
UniqueKernelHandle CreateFileBeside(const std::wstring& target, std::wstring& path) {
    constexpr DWORD kAttempts = 100;
    const std::wstring folder = GetFolderOfPath(target);
    for (DWORD attempt = 0; attempt < kAttempts; ++attempt) {
        // Thread 4120 tries ~4120.tmp, then ~4121.tmp. The caller needs the name that succeeded to
        // move or delete the file.
        path = folder + L'~' + std::to_wstring(GetCurrentThreadId() + attempt) + L".tmp";
        if (UniqueKernelHandle file = Open(path, GENERIC_WRITE, CREATE_NEW)) return file;
        // With any other error, such as a missing folder, further names would fail as well.
        if (GetLastError() != ERROR_FILE_EXISTS) break;
    }
    return nullptr;
}

bool WriteAndFlush(HANDLE file, std::string_view bytes) {
    DWORD written = 0;
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file);
}

// Takes a null handle too, so the result of a failed open can be passed straight in.
std::optional<BY_HANDLE_FILE_INFORMATION> GetInformation(const UniqueKernelHandle& file) {
    BY_HANDLE_FILE_INFORMATION information;
    if (!file || !GetFileInformationByHandle(file.get(), &information)) return std::nullopt;
    return information;
}

}  // namespace

std::wstring GetUserDataFolder() {
    wchar_t path[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path) !=
        S_OK)
        return {};
    return path;
}

bool MakeFolder(const std::wstring& path) {
    return CreateDirectoryW(path.c_str(), nullptr) || HasAttribute(path, FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::vector<std::wstring>> ListFileNames(const std::wstring& folder) {
    // The pattern * on its own would list the current folder.
    if (folder.empty()) return std::nullopt;
    WIN32_FIND_DATAW entry;
    const UniqueSearch search(NullIfInvalid(FindFirstFileW(JoinPath(folder, L"*").c_str(), &entry)));
    if (!search) return std::nullopt;
    std::vector<std::wstring> names;
    // FindFirstFileW has already filled in the first entry, so the test comes last.
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(entry.cFileName);
    } while (FindNextFileW(search.get(), &entry));
    // FindNextFileW returns false at the end and on failure alike; a listing cut short by an error
    // is not passed off as complete.
    if (GetLastError() != ERROR_NO_MORE_FILES) return std::nullopt;
    return names;
}

bool IsPathFree(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES &&
           (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND);
}

// Volume serial number and file index match even when the paths are spelled differently or are
// hard links. The fallback compares only the spelling, ignoring case.
bool IsSameFile(const std::wstring& a, const std::wstring& b) {
    // Some file systems keep an index only while the file is open.
    const UniqueKernelHandle fileA = Open(a, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    const UniqueKernelHandle fileB = Open(b, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    const auto first = GetInformation(fileA);
    const auto second = GetInformation(fileB);
    // Some network drives keep none at all, and any drive can fail to answer.
    if (!first || !second || (first->nFileIndexHigh == 0 && first->nFileIndexLow == 0))
        return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
    return first->dwVolumeSerialNumber == second->dwVolumeSerialNumber &&
           first->nFileIndexHigh == second->nFileIndexHigh && first->nFileIndexLow == second->nFileIndexLow;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    UniqueKernelHandle file;
    if (!RetryWhileBusy([&] { return (file = Open(path, GENERIC_READ, OPEN_EXISTING)) != nullptr; }))
        return std::nullopt;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size)) return std::nullopt;
    // Too large a file gives an empty string, not nullopt. The check is also what lets LowPart
    // stand for the whole size below, so kMaxFileSize must fit a DWORD.
    if (size.QuadPart > LONGLONG{kMaxFileSize}) return "";

    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr)) return std::nullopt;
    bytes.resize(read);
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    if (path.empty() || bytes.size() > kMaxFileSize) return false;
    // Moving over such a target would fail with ERROR_ACCESS_DENIED, which RetryWhileBusy takes
    // for a busy file and would retry to the last attempt.
    if (HasAttribute(path, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;

    std::wstring temporary;
    UniqueKernelHandle file = CreateFileBeside(path, temporary);
    if (!file) return false;
    const bool isWritten = WriteAndFlush(file.get(), bytes);
    // Closed first, so that no handle of ours is on the file when it is moved or deleted.
    file.reset();

    const auto replace = [&] {
        return MoveFileExW(temporary.c_str(), path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    };
    if (isWritten && RetryWhileBusy(replace)) return true;
    DeleteFileW(temporary.c_str());
    return false;
}

bool RemoveFile(const std::wstring& path) {
    // A file that is not there counts as removed. A missing folder gives ERROR_PATH_NOT_FOUND
    // instead and fails.
    return RetryWhileBusy(
        [&] { return DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND; });
}

}  // namespace vx
