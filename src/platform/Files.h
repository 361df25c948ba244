#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every file operation of the module.

namespace vx {

#ifdef _WIN32
inline constexpr wchar_t kPathSeparator = L'\\';
#else
inline constexpr wchar_t kPathSeparator = L'/';
#endif

// Our files hold a few kilobytes. One that is larger than this reads as empty, and is never written.
inline constexpr std::size_t kMaxFileSize = std::size_t{4} << 20;

// Puts a separator between the two unless `folder` is empty or already ends in one.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// What follows the last separator; the whole path when it has none.
std::wstring_view GetFileNameOfPath(std::wstring_view path);
// The rest, with its closing separator.
std::wstring GetFolderOfPath(std::wstring_view path);

// The user's roaming application-data folder; empty when the system names none.
std::wstring GetUserDataFolder();

// Makes one level. A folder that is already there counts as made.
[[nodiscard]] bool MakeFolder(const std::wstring& path);

// The names, not the paths, of a folder's files, in no particular order and without its sub-folders.
// Nothing when the folder cannot be read to its end.
std::optional<std::vector<std::wstring>> ListFileNames(const std::wstring& folder);

// True only when the system says that nothing is there, not when it fails to answer.
bool IsPathFree(const std::wstring& path);

// True when both paths lead to one file, however they are spelled.
bool IsSameFile(const std::wstring& a, const std::wstring& b);

std::optional<std::string> ReadWholeFile(const std::wstring& path);

// Writes beside the target and then replaces it in one step: whatever happens, and whoever else writes at
// the same time, the path holds a whole file. After a failure that is the old one.
[[nodiscard]] bool WriteWholeFile(const std::wstring& path, std::string_view bytes);

// As safe as WriteWholeFile. An existing target is a failure unless `overwrite` is set; so is an empty
// source. A file copied onto itself is left alone.
[[nodiscard]] bool CopyWholeFile(const std::wstring& source, const std::wstring& target, bool overwrite);

// A file that is already missing from its folder counts as removed.
[[nodiscard]] bool RemoveFile(const std::wstring& path);

}  // namespace vx
