/*
 * File and folder access over POSIX calls, with wide strings outside and UTF-8 inside: ToNative
 * converts a path just before the system call, FromNative converts what comes back. Questions
 * about a path go through GetStatus, which leaves the reason for a failure in errno.
 * WriteWholeFile fills a temporary file and renames it over the target, so a failed write leaves
 * the old content in place.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace vx {
namespace {

// File names are UTF-8 here, whatever the locale.
std::string ToNative(std::wstring_view path) {
    std::string native;
    native.reserve(path.size());
    for (const char32_t code : path) {
        // For U+20AC this is 2: the lead byte is the low byte of 0x3FE0 | 0x2, which is 0xE2, and
        // the loop adds 0x82 and 0xAC.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);  // bytes of 6 bits each
        native += static_cast<char>(following == 0 ? code : 0xFF80 >> following | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) native += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return native;
}

// Empty when the name is not UTF-8.
std::wstring FromNative(const char* name) {
    try {
        const std::u32string text = std::filesystem::path(name).u32string();
        return {text.begin(), text.end()};
    } catch (const std::filesystem::filesystem_error&) {
        return {};
    }
}

// Owns a descriptor; a negative one, as a failed open returns, owns nothing. A copy would close
// the same number twice, by then perhaps another file's.
class CDescriptor {
public:
    explicit CDescriptor(int descriptor) : m_descriptor(descriptor) {}
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    ~CDescriptor() {
        if (IsOpen()) close(m_descriptor);
    }

    bool IsOpen() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// unique_ptr does not call this for null, so a failed opendir never reaches closedir.
struct FolderCloser {
    void operator()(DIR* folder) const { closedir(folder); }
};

// Follows symbolic links, so a link to a folder counts as a folder.
std::optional<struct stat> GetStatus(const std::wstring& path) {
    struct stat status;
    if (stat(ToNative(path).c_str(), &status) != 0) return std::nullopt;
    return status;
}

bool IsFolder(const std::wstring& path) {
    const auto status = GetStatus(path);
    return status && S_ISDIR(status->st_mode);
}

}  // namespace

std::wstring GetUserDataFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) return FromNative(config);
    if (const char* home = std::getenv("HOME")) return JoinPath(FromNative(home), L".config");
    return {};
}

bool MakeFolder(const std::wstring& path) {
    // A folder that is already there is a success, a file of that name is not. Missing parents are
    // not made.
    return mkdir(ToNative(path).c_str(), 0777) == 0 || IsFolder(path);
}

std::optional<std::vector<std::wstring>> ListFileNames(const std::wstring& folder) {
    const std::unique_ptr<DIR, FolderCloser> listing(opendir(ToNative(folder).c_str()));
    if (!listing) return std::nullopt;
    std::vector<std::wstring> names;
    // readdir returns null both at the end and on failure, and only errno tells them apart. It is
    // reset before each call because the loop's body may set it.
    for (errno = 0; const dirent* entry = readdir(listing.get()); errno = 0) {
        std::wstring name = FromNative(entry->d_name);
        if (!IsFolder(JoinPath(folder, name))) names.push_back(std::move(name));
    }
    if (errno != 0) return std::nullopt;
    return names;
}

bool IsPathFree(const std::wstring& path) {
    // Any other error, such as a denied search of the folder, leaves open whether something is
    // there, so the path does not count as free.
    return !GetStatus(path) && (errno == ENOENT || errno == ENOTDIR);
}

bool IsSameFile(const std::wstring& a, const std::wstring& b) {
    const auto first = GetStatus(a);
    const auto second = GetStatus(b);
    // Inode numbers are unique only within one device.
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    // O_NONBLOCK keeps open from waiting for a writer when the path names a FIFO, which the
    // S_ISREG test then refuses.
    const CDescriptor file(open(ToNative(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    // Too large a file gives an empty string, not nullopt.
    if (status.st_size > off_t{kMaxFileSize}) return "";

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    const ssize_t count = read(file.Get(), bytes.data(), bytes.size());
    if (count < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(count));
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    if (path.empty() || bytes.size() > kMaxFileSize) return false;
    const std::string target = ToNative(path);
    // In the target's own folder, since rename cannot cross file systems. mkostemp replaces the
    // X's in place, so this string then holds the real name.
    std::string temporary = ToNative(GetFolderOfPath(path)) + "~XXXXXX";

    const CDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) return false;
    // Flushed before the rename, or a crash could leave the target's name on content that never
    // reached the disk.
    const bool isWritten =
        write(file.Get(), bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file.Get()) == 0;
    if (isWritten && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool RemoveFile(const std::wstring& path) {
    return unlink(ToNative(path).c_str()) == 0 || (errno == ENOENT && IsFolder(GetFolderOfPath(path)));
}

}  // namespace vx
