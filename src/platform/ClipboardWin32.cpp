#include "platform/Clipboard.h"

#include <algorithm>
#include <span>

#include "platform/UniqueHandle.h"

namespace vx {
namespace {

using UniqueGlobalMemory = TUniqueHandle<HGLOBAL, GlobalFree>;

class COpenClipboard {
public:
    // The system may refuse data from a clipboard owner without a window.
    COpenClipboard() : m_isOpen(OpenClipboard(GetActiveWindow())) {}
    COpenClipboard(const COpenClipboard&) = delete;
    COpenClipboard& operator=(const COpenClipboard&) = delete;
    ~COpenClipboard() {
        if (m_isOpen) CloseClipboard();
    }

    bool IsOpen() const { return m_isOpen; }

private:
    bool m_isOpen;
};

// The characters of a block of global memory; none when there is no block or it cannot be locked.
class CLockedText {
public:
    explicit CLockedText(HGLOBAL block) : m_block(block) {
        if (void* memory = block ? GlobalLock(block) : nullptr)
            m_characters = {static_cast<wchar_t*>(memory), GlobalSize(block) / sizeof(wchar_t)};
    }
    CLockedText(const CLockedText&) = delete;
    CLockedText& operator=(const CLockedText&) = delete;
    ~CLockedText() {
        if (m_characters.data()) GlobalUnlock(m_block);
    }

    std::span<wchar_t> GetCharacters() const { return m_characters; }

private:
    HGLOBAL m_block;
    std::span<wchar_t> m_characters;
};

UniqueGlobalMemory MakeTextBlock(std::wstring_view text) {
    UniqueGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1) * sizeof(wchar_t)));
    const CLockedText locked(block.get());
    if (locked.GetCharacters().empty()) return nullptr;
    std::ranges::copy(text, locked.GetCharacters().begin());
    return block;
}

}  // namespace

std::optional<std::wstring> GetClipboardText() {
    const COpenClipboard clipboard;
    if (!clipboard.IsOpen()) return std::nullopt;
    const CLockedText locked(GetClipboardData(CF_UNICODETEXT));
    const std::span<wchar_t> characters = locked.GetCharacters();
    if (characters.empty()) return std::nullopt;
    // Another program made the block, and may have left out the terminator.
    return std::wstring(characters.begin(), std::ranges::find(characters, L'\0'));
}

bool SetClipboardText(std::wstring_view text) {
    UniqueGlobalMemory block = MakeTextBlock(text);
    const COpenClipboard clipboard;
    if (!block || !clipboard.IsOpen() || !EmptyClipboard()) return false;
    if (!SetClipboardData(CF_UNICODETEXT, block.get())) return false;
    static_cast<void>(block.release());  // the clipboard owns it now
    return true;
}

}  // namespace vx
