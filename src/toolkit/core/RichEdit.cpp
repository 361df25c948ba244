#include "toolkit/core/RichEdit.h"

#include <richedit.h>

#include "platform/Module.h"
#include "toolkit/draw/SystemLibrary.h"

namespace vx {
namespace {

constexpr ControlWindowClass kRichEditWindowClass{L"RichEdit20A", ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0};
constexpr LONG kIndentTwips = 128;

// A resource has a size but no terminator.
std::string_view FindRtfResource(const std::wstring& name) {
    const HINSTANCE module = GetModuleInstance();
    const HRSRC resource = FindResourceW(module, name.c_str(), L"RTF");
    const HGLOBAL data = resource ? LoadResource(module, resource) : nullptr;
    if (!data) return {};
    return {static_cast<const char*>(LockResource(data)), SizeofResource(module, resource)};
}

DWORD CALLBACK ReadChunk(DWORD_PTR cookie, BYTE* buffer, LONG capacity, LONG* count) noexcept {
    auto& rest = *reinterpret_cast<std::string_view*>(cookie);
    *count = static_cast<LONG>(rest.copy(reinterpret_cast<char*>(buffer), capacity));
    rest.remove_prefix(*count);
    return 0;
}

}  // namespace

CRichEdit::CRichEdit(CGenericControl* parent, std::wstring_view resourceName)
    : CGenericControl(parent), m_resourceName(resourceName), m_library(LoadSystemLibrary(L"RICHED20.DLL")) {}

// The window's procedure lies in the library.
CRichEdit::~CRichEdit() {
    DestroyNativeWindow();
}

const ControlWindowClass* CRichEdit::GetWindowClass() const {
    return &kRichEditWindowClass;
}

void CRichEdit::CreateNativeWindow() {
    CGenericControl::CreateNativeWindow();
    if (HasWindow()) LoadRtfResource();
}

void CRichEdit::LoadRtfResource() {
    std::string_view document = FindRtfResource(m_resourceName);
    if (document.empty()) return;
    const HWND window = GetWindow();

    // Wine spaces the letters for the zoom that the text arrives at; Windows resets the zoom when it does.
    SendMessageW(window, EM_SETZOOM, 3, 4);
    SendMessageW(window, EM_EXLIMITTEXT, 0, document.size());
    EDITSTREAM stream{.dwCookie = reinterpret_cast<DWORD_PTR>(&document), .pfnCallback = ReadChunk};
    SendMessageW(window, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));

    PARAFORMAT format{.cbSize = sizeof format,
                      .dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT,
                      .dxStartIndent = kIndentTwips,
                      .dxRightIndent = kIndentTwips};
    SendMessageW(window, EM_SETSEL, 0, -1);
    SendMessageW(window, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    SendMessageW(window, EM_SETSEL, 0, 0);
    SendMessageW(window, EM_SETZOOM, 3, 4);
}

}  // namespace vx
