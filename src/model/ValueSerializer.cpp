#include "model/ValueSerializer.h"

#include <map>
#include <optional>

#include "model/Rdf.h"
#include "model/Strings.h"

namespace vx {
namespace {

constexpr std::size_t kNotFound = std::wstring_view::npos;

std::wstring GetElementName(FourCCId id) {
    return L"hgs:VM_" + std::to_wstring(id);
}

std::wstring GetEntryName(int number) {
    return L"rdf:_" + std::to_wstring(number);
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
    auto content = RdfGetElement(document, L"hgs:V_" + std::to_wstring(definition.GetId()));
    if (!content && !definition.GetScriptName().empty())
        content = RdfGetElement(document, std::wstring(L"hgs:").append(definition.GetScriptName()));
    if (!content) return std::nullopt;
    return ParseDecimal(*content);
}

}  // namespace

void CValueSerializer::Write(const CValueData& value, std::wstring& out) {
    std::wstring sequence = L"\r\n<rdf:Seq>\r\n";
    int number = 0;
    for (const auto& [key, keyValue] : value.GetValueMap())
        RdfElement(sequence, GetEntryName(++number), std::to_wstring(key) + L',' + std::to_wstring(keyValue));
    sequence += L"</rdf:Seq>\r\n";
    RdfElement(out, GetElementName(value.GetId()), sequence);
}

bool CValueSerializer::Read(std::wstring_view document, CValue& value) {
    std::optional<int> found = ReadLastEntry(document, value.GetId());
    if (!found) found = ReadOlderForm(document, value);
    value.KeepOnlyMainValue();
    if (found) value.SetValue(value.Clamp(*found));
    return found.has_value();
}

}  // namespace vx
