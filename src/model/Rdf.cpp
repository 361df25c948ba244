/*
 * Builds and searches RDF/XML as plain strings, without a parser or a tree. Writers append to the
 * caller's string in document order: opening lines, tags and elements, closing tags. A user's text
 * goes into a CDATA section if it would come back from there unchanged, otherwise it is written
 * with numeric references, and the reader tells the two forms apart by whether it finds a section.
 * Views handed back point into the document passed in, so that has to outlive them.
 */
#include "model/Rdf.h"

#include <algorithm>

#include "model/Strings.h"

namespace vx {
namespace {

constexpr std::size_t kNotFound = std::wstring_view::npos;

constexpr std::wstring_view kCDataStart = L"<![CDATA[";
constexpr std::wstring_view kCDataEnd = L"]]>";

// A reference holds a whole code point. On Windows one beyond 0xFFFF takes two wchar_t.
constexpr bool kTextIsUtf16 = sizeof(wchar_t) == 2;
constexpr int kHighSurrogate = 0xD800;
constexpr int kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 0x3FF;
constexpr int kFirstPairedCode = 0x10000;
constexpr int kLastCode = 0x10FFFF;
// The last code, 0x10FFFF, is 1114111: seven digits.
constexpr std::size_t kMaxCodeDigits = 7;

// From behind the opening mark, which is `markSize` long, to the closing one. Either may be kNotFound.
std::optional<std::wstring_view> Between(std::wstring_view text, std::size_t openingAt, std::size_t markSize,
                                         std::size_t closingAt) {
    // kNotFound is tested first, as adding the mark's size to it would wrap around. An opening tag
    // of 3 characters at 0 and a closing one at 4 leave one character; a closing one at 3 leaves
    // an empty view, not nullopt.
    if (openingAt == kNotFound || closingAt == kNotFound || closingAt < openingAt + markSize)
        return std::nullopt;
    return text.substr(0, closingAt).substr(openingAt + markSize);
}

// Where the first tag of that name begins. `start` is "<" or "</".
std::size_t FindTag(std::wstring_view text, std::wstring_view start, std::wstring_view name) {
    for (std::size_t at = text.find(name); at != kNotFound; at = text.find(name, at + 1)) {
        // A hit inside a longer name fails the test for the bracket behind it, and the search goes
        // on one character later.
        if (text.substr(0, at).ends_with(start) && text.substr(at + name.size()).starts_with(L'>'))
            return at - start.size();
    }
    return kNotFound;
}

std::optional<std::wstring_view> GetContent(std::wstring_view document, std::wstring_view name) {
    // Both tags are the first of their kind in the whole document; a closing one ahead of the
    // opening one gives nullopt.
    return Between(document, FindTag(document, L"<", name), name.size() + 2, FindTag(document, L"</", name));
}

std::optional<std::wstring_view> GetCDataSection(std::wstring_view content) {
    return Between(content, content.find(kCDataStart), kCDataStart.size(), content.find(kCDataEnd));
}

// A file has one byte for a character, and its reader takes a zero byte for the end of the text.
bool FitsInFile(int code) {
    return 0 < code && code <= 0xFF;
}

bool HoldsOwnTag(std::wstring_view text) {
    constexpr std::wstring_view kTagStarts[] = {L"<hgs:", L"</hgs:", L"<rdf:", L"</rdf:"};
    return std::ranges::any_of(kTagStarts, [text](std::wstring_view start) {
        // A missing start gives kNotFound, and a search from there finds nothing either. FindTag
        // looks inside CDATA too, so a tag in the user's text could be taken for an element.
        return text.find(L'>', text.find(start)) != kNotFound;
    });
}

bool SurvivesCData(std::wstring_view text) {
    return std::ranges::all_of(text, FitsInFile) && text.find(kCDataEnd) == kNotFound && !HoldsOwnTag(text);
}

// Removes the first code point from a text that is not empty.
int TakeCode(std::wstring_view& text) {
    const int first = text.front();
    text.remove_prefix(1);
    const bool isPair = kTextIsUtf16 && (first & ~kSurrogateBits) == kHighSurrogate && !text.empty() &&
                        (text.front() & ~kSurrogateBits) == kLowSurrogate;
    if (!isPair) return first;
    const int second = text.front();
    text.remove_prefix(1);
    // 0xD83D and 0xDE00 give 0x3D shifted left by ten, or 0x200, which is 0xF600; adding 0x10000
    // makes 0x1F600. An unpaired half has already been returned as its own code.
    return kFirstPairedCode + ((first & kSurrogateBits) << 10 | (second & kSurrogateBits));
}

void AppendCode(std::wstring& out, int code) {
    if (kTextIsUtf16 && code >= kFirstPairedCode) {
        out += static_cast<wchar_t>(kHighSurrogate | (code - kFirstPairedCode) >> 10);
        // The low ten bits are the same with or without 0x10000 taken off, so no subtraction is
        // needed here.
        code = kLowSurrogate | (code & kSurrogateBits);
    }
    out += static_cast<wchar_t>(code);
}

// Removes "&#N;" from the start of the text, if it is there, and gives N.
std::optional<int> TakeReference(std::wstring_view& text) {
    constexpr std::wstring_view kStart = L"&#";
    if (!text.starts_with(kStart)) return std::nullopt;
    const std::wstring_view rest = text.substr(kStart.size(), kMaxCodeDigits + 1);
    const std::size_t digitCount = rest.find_first_not_of(L"0123456789");
    // kNotFound means digits only: the text ended, or there are more than seven. The view is still
    // untouched, so DecodeReferences copies the ampersand as a plain character.
    if (digitCount == 0 || digitCount == kNotFound || rest[digitCount] != L';') return std::nullopt;
    const int code = ParseDecimal(rest);
    if (code > kLastCode) return std::nullopt;
    text.remove_prefix(kStart.size() + digitCount + 1);
    return code;
}

std::wstring EncodeReferences(std::wstring_view text) {
    std::wstring encoded;
    while (!text.empty()) {
        const int code = TakeCode(text);
        // The three marks are encoded although they fit, so no tag, section or reference can arise
        // from the user's own characters.
        if (FitsInFile(code) && code != L'<' && code != L'>' && code != L'&') {
            AppendCode(encoded, code);
        } else {
            encoded.append(L"&#").append(std::to_wstring(code)).append(L";");
        }
    }
    return encoded;
}

std::wstring DecodeReferences(std::wstring_view text) {
    std::wstring decoded;
    while (!text.empty()) {
        const std::optional<int> reference = TakeReference(text);
        AppendCode(decoded, reference ? *reference : TakeCode(text));
    }
    return decoded;
}

}  // namespace

std::wstring RdfOpenDocument(std::wstring_view kind) {
    std::wstring start =
        L"<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\r\n"
        L"<rdf:Document rdf:about=\"\" xmlns:hgs=\"http://" VX_WEB_HOST L"/VX/2.0/";
    return start.append(kind).append(L"/\">\r\n");
}

void RdfCloseDocument(std::wstring& out) {
    out += L"</rdf:Document></rdf:RDF>";
}

void RdfOpenTag(std::wstring& out, std::wstring_view name) {
    out.append(L"<").append(name).append(L">");
}

void RdfCloseTag(std::wstring& out, std::wstring_view name) {
    out.append(L"</").append(name).append(L">\r\n");
}

void RdfElement(std::wstring& out, std::wstring_view name, std::wstring_view content) {
    RdfOpenTag(out, name);
    out += content;
    RdfCloseTag(out, name);
}

void RdfTextElement(std::wstring& out, std::wstring_view name, std::wstring_view text) {
    if (SurvivesCData(text)) {
        RdfElement(out, name, std::wstring(kCDataStart).append(text).append(kCDataEnd));
    } else {
        RdfElement(out, name, EncodeReferences(text));
    }
}

std::optional<std::wstring_view> RdfGetElement(std::wstring_view document, std::wstring_view name) {
    const auto content = GetContent(document, name);
    if (!content) return std::nullopt;
    return GetCDataSection(*content).value_or(*content);
}

std::optional<std::wstring> RdfGetTextElement(std::wstring_view document, std::wstring_view name) {
    const auto content = GetContent(document, name);
    if (!content) return std::nullopt;
    const auto section = GetCDataSection(*content);
    // A section is not decoded: a reference typed out by the user was stored there literally and
    // has to come back so.
    return section ? std::wstring(*section) : DecodeReferences(*content);
}

}  // namespace vx
