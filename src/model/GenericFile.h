#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

// A text file with one byte for each character, whose line ends are not translated.
class CGenericFile {
public:
    explicit CGenericFile(std::wstring path) : m_path(std::move(path)) {}

    const std::wstring& GetPath() const { return m_path; }

    std::optional<std::wstring> Read() const;
    // After a failure the old file is still whole.
    [[nodiscard]] bool Write(std::wstring_view text) const;

private:
    std::wstring m_path;
};

}  // namespace vx
