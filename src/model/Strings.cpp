/*
 * Parses numbers, compares text without regard to case, and converts between bytes and wide
 * characters. The functions share no state, and each conversion yields exactly one output
 * character for an input one.
 */
#include "model/Strings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/CaseMapping.h"

namespace vx {

int ParseDecimal(std::wstring_view text) {
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max();

    // Without any other character the search gives npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\n\v\f\r"), text.size()));
    const bool isNegative = text.starts_with(L'-');
    if (isNegative || text.starts_with(L'+')) text.remove_prefix(1);

    // The smallest int is one further from zero than the largest.
    const std::int64_t limit = isNegative ? kLargest + 1 : kLargest;
    std::int64_t magnitude = 0;
    for (const wchar_t c : text) {
        if (!IsDigit(c)) break;
        // Clamping at each digit keeps the product far inside 64 bits: 99999999999 stops at
        // 2147483647.
        magnitude = std::min(magnitude * 10 + (c - L'0'), limit);
    }
    return static_cast<int>(isNegative ? -magnitude : magnitude);
}

std::wstring ToLower(std::wstring_view text) {
    return LowerCase(text);
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && LowerCase(a) == LowerCase(b);
}

bool EndsWithIgnoringCase(std::wstring_view text, std::wstring_view ending) {
    // The size test keeps the subtraction from wrapping.
    return text.size() >= ending.size() &&
           EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

std::wstring WidenBytes(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    // Without unsigned char a byte such as 0xE9 could be negative and widen to 0xFFE9.
    std::ranges::transform(bytes, text.begin(), [](char byte) { return static_cast<unsigned char>(byte); });
    return text;
}

std::string NarrowToBytes(std::wstring_view text) {
    std::string bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(), [](wchar_t c) { return static_cast<char>(c); });
    return bytes;
}

std::string NarrowToAscii(std::wstring_view text) {
    std::string ascii(text.size(), '\0');
    std::ranges::transform(text, ascii.begin(),
                           [](wchar_t c) { return L' ' <= c && c <= L'~' ? static_cast<char>(c) : '?'; });
    return ascii;
}

}  // namespace vx
