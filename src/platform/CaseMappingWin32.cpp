#include "platform/CaseMapping.h"

#include "platform/Win32.h"

namespace vx {

std::wstring LowerCase(std::wstring_view text) {
    std::wstring lower(text);
    if (lower.empty()) return lower;
    // The invariant locale gives the same answer whatever language the user has chosen.
    const int size = static_cast<int>(lower.size());
    if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.data(), size, lower.data(), size, nullptr,
                      nullptr, 0) != size)
        lower = text;
    return lower;
}

}  // namespace vx
