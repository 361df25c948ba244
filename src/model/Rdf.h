#pragma once

#include <optional>
#include <string>
#include <string_view>

// The RDF/XML of our documents. They are built and searched as plain strings: an element is found by its
// exact tags, wherever it stands. Names are given with their prefix, as in "hgs:Name".

namespace vx {

// The two opening lines. `kind` ends the document's namespace: "filter" or "prefs".
std::wstring RdfOpenDocument(std::wstring_view kind);
void RdfCloseDocument(std::wstring& out);

void RdfOpenTag(std::wstring& out, std::wstring_view name);
// With the end of its line.
void RdfCloseTag(std::wstring& out, std::wstring_view name);

// Appends one line with the content as it is.
void RdfElement(std::wstring& out, std::wstring_view name, std::wstring_view content);

// Appends one line with a text of the user's, in a CDATA section. A text that could not be read back from
// there is written without one, with &#N; for the characters at fault.
void RdfTextElement(std::wstring& out, std::wstring_view name, std::wstring_view text);

// What stands between the first opening and the first closing tag, out of its CDATA section if it has one.
std::optional<std::wstring_view> RdfGetElement(std::wstring_view document, std::wstring_view name);

// Reads what RdfTextElement wrote.
std::optional<std::wstring> RdfGetTextElement(std::wstring_view document, std::wstring_view name);

}  // namespace vx
