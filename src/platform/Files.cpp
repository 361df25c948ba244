/*
 * Works on paths as plain text and copies a file through memory. Joining and finding the folder
 * both rest on where GetFileNameOfPath sees the last separator.
 */
#include "platform/Files.h"

namespace vx {
namespace {

constexpr wchar_t kSeparators[] = L"\\/";

}  // namespace

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    std::wstring path(folder);
    // An empty name means the folder is empty or ends in a separator.
    if (!GetFileNameOfPath(folder).empty()) path += kPathSeparator;
    path += name;
    return path;
}

std::wstring_view GetFileNameOfPath(std::wstring_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::wstring_view::npos ? path : path.substr(separator + 1);
}

std::wstring GetFolderOfPath(std::wstring_view path) {
    return std::wstring(path.substr(0, path.size() - GetFileNameOfPath(path).size()));
}

bool CopyWholeFile(const std::wstring& source, const std::wstring& target, bool overwrite) {
    if (!overwrite && !IsPathFree(target)) return false;
    if (IsSameFile(source, target)) return true;
    const std::optional<std::string> bytes = ReadWholeFile(source);
    // A source over kMaxFileSize reads as empty, so it fails here before the target is touched.
    return bytes && !bytes->empty() && WriteWholeFile(target, *bytes);
}

}  // namespace vx
