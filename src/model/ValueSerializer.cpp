#include "model/ValueSerializer.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "model/Rdf.h"
#include "model/Strings.h"

namespace vx {
namespace {

constexpr std::size_t kNotFound = std::wstring_view::npos;

// A prefix of at most 8 characters, then a number. Kept off the heap: one document takes hundreds.
class CNumberedText {
public:
    CNumberedText(std::string_view prefix, int number) {
        char digits[kMostDigits];
        char* digitsEnd = std::to_chars(digits, digits + kMostDigits, number).ptr;
        m_size = std::copy(digits, digitsEnd, std::ranges::copy(prefix, m_text).out) - m_text;
    }

    operator std::wstring_view() const { return {m_text, m_size}; }

private:
    static constexpr std::size_t kMostDigits = 11;  // with a sign
    wchar_t m_text[8 + kMostDigits];
    std::size_t m_size;
};

CNumberedText GetElementName(FourCCId id) {
    return {"hgs:VM_", id};
}

CNumberedText GetEntryName(int number) {
    return {"rdf:_", number};
}

// The entries by their numbers. They may stand in any order, but searching the whole element for each one
// would take quadratic time, so it is cut after every closing tag and each piece is searched for its own.
std::map<int, std::wstring_view> IndexEntries(std::wstring_view element) {
    constexpr std::wstring_view kClosingStart = L"</rdf:_";
    std::map<int, std::wstring_view> entries;
    while (true) {
        const std::size_t closingAt = element.find(kClosingStart);
        const std::size_t lastAt = element.find(L'>', closingAt);
        if (lastAt == kNotFound) return entries;
        const std::wstring_view piece = element.substr(0, lastAt + 1);
        const int number = ParseDecimal(piece.substr(closingAt + kClosingStart.size()));
        if (const auto content = RdfGetElement(piece, GetEntryName(number)))
            entries.emplace(number, *content);
        element.remove_prefix(piece.size());
    }
}

// The entries end where a number is missing; one without a comma is passed over.
std::optional<int> ReadLastEntry(std::wstring_view document, FourCCId id) {
    const auto element = RdfGetElement(document, GetElementName(id));
    if (!element) return std::nullopt;
    const std::map<int, std::wstring_view> entries = IndexEntries(*element);
    std::optional<int> value;
    for (int number = 1; entries.contains(number); ++number) {
        const std::wstring_view entry = entries.at(number);
        const std::size_t comma = entry.find(L',');
        if (comma != kNotFound) value = ParseDecimal(entry.substr(comma + 1));
    }
    return value;
}

std::optional<int> ReadOlderForm(std::wstring_view document, const CValue& definition) {
    auto content = RdfGetElement(document, CNumberedText("hgs:V_", definition.GetId()));
    if (!content && !definition.GetScriptName().empty())
        content = RdfGetElement(document, std::wstring(L"hgs:").append(definition.GetScriptName()));
    if (!content) return std::nullopt;
    return ParseDecimal(*content);
}

}  // namespace

void CValueSerializer::Write(const CValueData& value, std::wstring& out) {
    RdfOpenTag(out, GetElementName(value.GetId()));
    out += L"\r\n<rdf:Seq>\r\n";
    int number = 0;
    for (const auto& [key, keyValue] : value.GetValueMap()) {
        const CNumberedText entry = GetEntryName(++number);
        RdfOpenTag(out, entry);
        out.append(CNumberedText("", key)).append(CNumberedText(",", keyValue));
        RdfCloseTag(out, entry);
    }
    out += L"</rdf:Seq>\r\n";
    RdfCloseTag(out, GetElementName(value.GetId()));
}

bool CValueSerializer::Read(std::wstring_view document, CValue& value) {
    std::optional<int> found = ReadLastEntry(document, value.GetId());
    if (!found) found = ReadOlderForm(document, value);
    value.KeepOnlyMainValue();
    if (found) value.SetValue(value.Clamp(*found));
    return found.has_value();
}

}  // namespace vx
