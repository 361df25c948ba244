#include "model/GenericFile.h"

#include "model/Strings.h"
#include "platform/Files.h"

namespace vx {

// No document holds a zero byte. One ends its block of the file, and the whole text when it starts a block,
// so that most of a binary file is never searched.
std::optional<std::wstring> CGenericFile::Read() const {
    constexpr std::size_t kBlockSize = 1000;

    const std::optional<std::string> file = ReadWholeFile(m_path);
    if (!file) return std::nullopt;
    const std::string_view bytes = *file;
    std::wstring text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size() && bytes[at] != '\0'; at += kBlockSize) {
        const std::string_view block = bytes.substr(at, kBlockSize);
        text += WidenBytes(block.substr(0, block.find('\0')));
    }
    return text;
}

bool CGenericFile::Write(std::wstring_view text) const {
    return WriteWholeFile(m_path, NarrowToBytes(text));
}

}  // namespace vx
