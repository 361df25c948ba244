#include "toolkit/core/Tooltips.h"

#include <commctrl.h>

#include "platform/Module.h"

namespace vx {
namespace {

constexpr int kMaxTipWidth = 400;
constexpr int kDelayMs = 1000;

}  // namespace

void CTooltips::Create(HWND dialog) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    m_dialog = dialog;
    m_window = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr, GetModuleInstance(), nullptr);
    SendMessageW(m_window, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    SendMessageW(m_window, TTM_SETDELAYTIME, TTDT_INITIAL, kDelayMs);
    SendMessageW(m_window, TTM_SETDELAYTIME, TTDT_RESHOW, kDelayMs);
}

void CTooltips::AddTool(HWND control) {
    SendTool(TTM_ADDTOOLW, control);
}

void CTooltips::RemoveTool(HWND control) {
    SendTool(TTM_DELTOOLW, control);
}

void CTooltips::SetActive(bool active) {
    m_active = active;
    SendMessageW(m_window, TTM_ACTIVATE, active, 0);
}

void CTooltips::Refresh() {
    if (IsWindowVisible(m_window)) SendMessageW(m_window, TTM_UPDATE, 0, 0);
}

wchar_t* CTooltips::Lend(std::wstring text) {
    m_text = std::move(text);
    return m_text.data();
}

void CTooltips::SendTool(UINT message, HWND control) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // the size that every version of the library accepts
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(m_window, message, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace vx
