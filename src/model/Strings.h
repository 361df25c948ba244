#pragma once

#include <string>
#include <string_view>

// Text helpers that, unlike the C library's, do not depend on the locale that the host has set.

namespace vx {

constexpr bool IsDigit(wchar_t c) {
    return L'0' <= c && c <= L'9';
}

// The number at the start of the text, after white space and a sign. 0 without digits; saturates.
int ParseDecimal(std::wstring_view text);

// Every script has its cases here: these lower each character as LowerCase does.
std::wstring ToLower(std::wstring_view text);
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);
bool EndsWithIgnoringCase(std::wstring_view text, std::wstring_view ending);

// One byte a character: the codes 0..255 stand for themselves, a higher one keeps its low byte.
std::wstring WidenBytes(std::string_view bytes);
std::string NarrowToBytes(std::wstring_view text);
// For the debugger output: printable ASCII as it is, "?" for any other character.
std::string NarrowToAscii(std::wstring_view text);

}  // namespace vx
