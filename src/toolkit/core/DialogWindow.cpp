#include "toolkit/core/DialogWindow.h"

#include <commctrl.h>

#include <iterator>
#include <string>

#include "model/Texts.h"
#include "platform/Boundary.h"
#include "platform/Module.h"
#include "toolkit/core/ControlWindow.h"
#include "toolkit/core/DialogEnvironment.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/Keyboard.h"
#include "toolkit/core/Mouse.h"

extern "C" INT_PTR CALLBACK HushgrainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    std::optional<LRESULT> answer;
    // After a failure the message counts as handled: the system would answer a close with a cancel.
    const auto handle = [&] { answer = vx::CDialogWindow::Handle(window, message, wParam, lParam); };
    if (!vx::GuardBoundary("a dialog's message", handle)) answer = 0;
    if (answer) SetWindowLongPtrW(window, DWLP_MSGRESULT, *answer);
    return answer.has_value();
}

namespace vx {
namespace {

constexpr WPARAM kSystemCommandMask = 0xFFF0;  // the system keeps the low bits for itself

// A template without items. The system's dialog class already asks for double clicks.
struct alignas(4) EmptyTemplate {
    DLGTEMPLATE header;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
    WORD pointSize = 0;
    WORD typeface = 0;
};

void ReportFailure(HWND owner, DWORD error) {
    wchar_t reason[900] = L"";
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, reason,
                   std::size(reason), nullptr);
    const std::wstring message = std::wstring(reason) + text::kRestartAdvice;
    MessageBoxW(owner, message.c_str(), text::kProductName, MB_ICONINFORMATION);
}

}  // namespace

bool CDialogWindow::Create(CGenericDialog& dialog, HWND owner, std::wstring_view title) {
    using Frame = CGenericDialog::Frame;
    DWORD style = WS_POPUP | WS_CLIPCHILDREN | DS_CENTER | DS_SHELLFONT | DS_3DLOOK;
    if (dialog.m_frame != Frame::Modeless) style |= WS_CAPTION | DS_MODALFRAME;
    if (dialog.m_frame == Frame::Resizable) style |= WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
    const EmptyTemplate layout{.header = {.style = style, .x = 100, .y = 100, .cx = 600, .cy = 400}};
    const std::wstring windowText(title);

    auto environment = std::make_unique<CDialogEnvironment>();
    const CActivationContext::CScope activation(environment->GetActivationContext());
    const HWND window =
        CreateDialogIndirectParamW(GetModuleInstance(), &layout.header, owner, HushgrainProc, 0);
    if (!window) {
        ReportFailure(owner, GetLastError());
        return false;
    }
    SetWindowTextW(window, windowText.c_str());
    environment->GetTooltips().Create(window);
    dialog.m_environment = std::move(environment);
    dialog.m_window = window;
    return true;
}

std::optional<LRESULT> CDialogWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CGenericDialog* dialog = CGenericDialog::FromWindow(window);
    if (!dialog) return std::nullopt;

    switch (message) {
    case WM_NCDESTROY: OnDestroyed(*dialog); return std::nullopt;
    case WM_ERASEBKGND:
        if (dialog->ErasesBackground()) CControlWindow::Erase(*dialog, reinterpret_cast<HDC>(wParam));
        return TRUE;
    case WM_GETMINMAXINFO: {
        const Size minimum = dialog->GetMinimumWindowSize();
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {minimum.width, minimum.height};
        return 0;
    }
    // The dialog may hold the focus itself; the system would pass it on to some child.
    case WM_SETFOCUS: return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    return dialog->m_running ? HandleWhileRunning(*dialog, message, wParam, lParam) : std::nullopt;
}

std::optional<LRESULT> CDialogWindow::HandleWhileRunning(CGenericDialog& dialog, UINT message, WPARAM wParam,
                                                         LPARAM lParam) {
    // A popup belongs to its drop-down: nothing that the user does may destroy it.
    const bool modal = dialog.m_frame != CGenericDialog::Frame::Modeless;
    switch (message) {
    case WM_MOVE:
        if (dialog.m_openPopup) dialog.m_openPopup->OnActivate(false);
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) dialog.LayoutContent();
        return 0;
    case WM_ACTIVATE: OnActivate(dialog, LOWORD(wParam) != WA_INACTIVE); return 0;
    case WM_NCACTIVATE: return OnCaptionActivate(dialog, lParam);
    case WM_CAPTURECHANGED: OnCaptureChanged(dialog, reinterpret_cast<HWND>(lParam)); return 0;
    case WM_NOTIFY: OnNotify(dialog, *reinterpret_cast<NMHDR*>(lParam)); return 0;
    case WM_CLOSE:
        if (modal) dialog.Cancel(true);
        return 0;
    case WM_EXITMENULOOP:
    case WM_EXITSIZEMOVE:
        // Alt may have come up inside the system's own loop, as after Alt+Space, and so out of the dialog's
        // sight.
        if (!IsAltDown()) dialog.OnAltUp();
        break;
    case WM_SYSCOMMAND:
        // Alt is a modifier here. On its own it would arm the window menu, unseen, which eats the next key.
        if ((wParam & kSystemCommandMask) == SC_KEYMENU && lParam == 0) return 0;
        break;
    case WM_COMMAND:
        if (modal && wParam == IDOK) dialog.Accept();
        if (modal && wParam == IDCANCEL) dialog.Cancel();
        return 0;
    case WM_LBUTTONDOWN:
        if (CGenericControl* focused = dialog.GetFocusedControl()) focused->OnDialogMouseDown();
        break;
    }
    return std::nullopt;
}

// The system destroys a window together with its owner, so this may come unasked.
void CDialogWindow::OnDestroyed(CGenericDialog& dialog) {
    dialog.m_running = false;
    dialog.m_window = nullptr;
    dialog.m_controls.clear();
    dialog.m_captured = nullptr;
    dialog.m_environment.reset();
}

void CDialogWindow::OnActivate(CGenericDialog& dialog, bool active) {
    if (!active) {
        dialog.m_focusOnActivation = dialog.FindControl(GetFocus());
        dialog.OnActivate(false);
        return;
    }

    const TWeakRef self(&dialog);
    dialog.EnableChildren(true);
    dialog.OnActivate(true);
    if (!self || GetActiveWindow() != dialog.m_window) return;

    const CGenericControl* wanted = dialog.m_focusOnActivation.Get();
    dialog.m_focusOnActivation = nullptr;
    if (wanted && wanted->HasWindow() && wanted->IsVisible() && wanted->IsEnabled())
        SetFocus(wanted->GetWindow());
    else if (!IsChild(dialog.m_window, GetFocus()))
        SetFocus(dialog.m_window);
}

// TRUE lets the activation go ahead without the title bar being redrawn.
std::optional<LRESULT> CDialogWindow::OnCaptionActivate(const CGenericDialog& dialog, LPARAM region) {
    if (dialog.m_openPopup && GetForegroundWindow() == dialog.m_window) return TRUE;
    if (dialog.m_captionKeptActive) return DefWindowProcW(dialog.m_window, WM_NCACTIVATE, TRUE, region);
    return std::nullopt;
}

// A menu or another program has taken the mouse in the middle of a press, whose release will never come.
void CDialogWindow::OnCaptureChanged(CGenericDialog& dialog, HWND holder) {
    CGenericControl* captured = dialog.GetCapturedControl();
    if (!captured || holder == dialog.m_window || holder == captured->GetWindow()) return;
    dialog.m_captured = nullptr;
    captured->Invalidate(false);
    captured->OnCaptureLost();
}

void CDialogWindow::OnNotify(CGenericDialog& dialog, NMHDR& header) {
    if (header.code != TTN_GETDISPINFOW) return;
    const CGenericControl* control = dialog.FindControl(reinterpret_cast<HWND>(header.idFrom));
    if (!control) return;
    CTooltips& tooltips = dialog.m_environment->GetTooltips();
    const Point point = control->ScreenToClient(GetCursorPosition());
    std::wstring tip = control->GetClientRect().Touches(point) ? control->GetTooltipText(point) : L"";
    // A switched-off tip may still be asked for by a delay that began before. Without a text it does not
    // show.
    if (!tooltips.IsActive() || tip.find_first_not_of(L' ') == std::wstring::npos) tip.clear();

    auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
    request.hinst = nullptr;
    request.lpszText = tooltips.Lend(std::move(tip));
}

}  // namespace vx
