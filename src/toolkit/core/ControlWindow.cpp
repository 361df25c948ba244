#include "toolkit/core/ControlWindow.h"

#include <algorithm>

#include "platform/Boundary.h"
#include "platform/Module.h"
#include "toolkit/core/DialogEnvironment.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/Mouse.h"
#include "toolkit/draw/WinControlDC.h"

namespace vx {
namespace {

// The dialog at the latest.
const CGenericControl& GetWindowedAncestor(const CGenericControl& control) {
    const CGenericControl* ancestor = control.GetParent();
    while (!ancestor->HasWindow()) ancestor = ancestor->GetParent();
    return *ancestor;
}

// The control's rectangle in the client coordinates of its parent window.
Rect GetRectIn(HWND parent, const CGenericControl& control) {
    POINT origin{};
    MapWindowPoints(parent, control.GetDialogWindow(), &origin, 1);
    const Rect& rect = control.GetRect();
    return Rect::At(rect.TopLeft() - ToPoint(origin),
                    {std::max(rect.Width(), 0), std::max(rect.Height(), 0)});
}

void WatchForMouseLeave(HWND window) {
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window, HOVER_DEFAULT};
    TrackMouseEvent(&request);
}

// An owner-drawn control borrows no more from its system class than a name and these. Given the rest, the
// class would paint, and capture the mouse, behind the control's back.
bool ConcernsSystemClass(UINT message) {
    return message == WM_NCHITTEST || message == WM_DESTROY || message == WM_NCDESTROY;
}

class CPaintScope {
public:
    explicit CPaintScope(HWND window) : m_window(window), m_device(BeginPaint(window, &m_paint)) {}
    ~CPaintScope() { EndPaint(m_window, &m_paint); }
    CPaintScope(const CPaintScope&) = delete;
    CPaintScope& operator=(const CPaintScope&) = delete;

    HDC GetDevice() const { return m_device; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HDC m_device;
};

}  // namespace

void CControlWindow::Create(CGenericControl& control) {
    CGenericDialog& dialog = *control.GetDialog();
    const ControlWindowClass& windowClass = *control.GetWindowClass();
    const HWND parent = GetWindowedAncestor(control).GetWindow();
    const Rect rect = GetRectIn(parent, control);
    const DWORD style = windowClass.style | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                        (control.IsVisible() ? WS_VISIBLE : 0) | (control.m_enabled ? 0 : WS_DISABLED);
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(dialog.m_nextNativeId++));

    const CActivationContext::CScope activation(dialog.m_environment->GetActivationContext());
    const HWND window = CreateWindowExW(windowClass.extendedStyle, windowClass.name,
                                        ChooseText(control).c_str(), style, rect.left, rect.top, rect.Width(),
                                        rect.Height(), parent, id, GetModuleInstance(), nullptr);
    if (!window) return;

    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStyleFont(control.GetFontStyle())), FALSE);
    control.m_window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    control.m_nativeProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    dialog.m_environment->GetTooltips().AddTool(window);
}

void CControlWindow::Destroy(CGenericControl& control) {
    CGenericDialog& dialog = *control.GetDialog();
    if (control.IsCaptured()) dialog.ReleaseMouse();
    dialog.m_environment->GetTooltips().RemoveTool(control.m_window);
    DestroyWindow(control.m_window);
}

void CControlWindow::Move(const CGenericControl& control) {
    const Rect rect = GetRectIn(GetParent(control.m_window), control);
    SetWindowPos(control.m_window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

std::wstring CControlWindow::ChooseText(const CGenericControl& control) {
    if (!control.IsOwnerDrawn()) return control.m_caption;
    const std::wstring caption = control.GetCaption();
    return caption.find_first_not_of(L' ') == std::wstring::npos ? control.m_tooltip : caption;
}

void CControlWindow::Erase(const CGenericControl& control, HDC device) {
    WinControlDC dc(device, control.GetDialog()->GetThemeSettings());
    dc.FillRect(control.GetClientRect(), control.GetBackgroundColor(dc));
}

void CControlWindow::RefreshHot(CGenericControl& control) {
    if (!control.m_window || !control.m_hot || GetCapture()) return;
    if (WindowFromPoint(ToPOINT(GetCursorPosition())) == control.m_window)
        WatchForMouseLeave(control.m_window);
    else
        SetHot(control, false);
}

LRESULT CALLBACK CControlWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const TWeakRef control(reinterpret_cast<CGenericControl*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
    if (!control) return DefWindowProcW(window, message, wParam, lParam);

    std::optional<LRESULT> answer;
    GuardBoundary("a control's message", [&] { answer = Handle(*control, message, wParam, lParam); });
    if (answer) return *answer;
    return control && control->m_window ? PassOn(*control, message, wParam, lParam) : 0;
}

LRESULT CControlWindow::PassOn(CGenericControl& control, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = control.m_window;
    if (message == WM_NCDESTROY) {
        control.m_window = nullptr;
        control.m_hot = false;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    if (control.IsOwnerDrawn() && !ConcernsSystemClass(message))
        return DefWindowProcW(window, message, wParam, lParam);
    return CallWindowProcW(control.m_nativeProcedure, window, message, wParam, lParam);
}

std::optional<LRESULT> CControlWindow::Handle(CGenericControl& control, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    const bool running = control.GetDialog()->m_running;
    switch (message) {
    case WM_SETFOCUS:
        if (running) control.OnFocusChanged(true);
        break;
    case WM_KILLFOCUS:
        if (!running || IsInOpenPopup(control, reinterpret_cast<HWND>(wParam))) break;
        // The window drops its caret first, since the hook may hand the focus straight back.
        PassOn(control, message, wParam, lParam);
        control.OnFocusChanged(false);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture()) break;
        WatchForMouseLeave(control.m_window);
        SetHot(control, true);
        break;
    case WM_MOUSELEAVE:
        if (!GetCapture()) SetHot(control, false);
        break;
    case WM_SETCURSOR:
        // A window asks its parent first, which must not take a text box's cursor away.
        if (reinterpret_cast<HWND>(wParam) != control.m_window || LOWORD(lParam) != HTCLIENT) break;
        if (control.OnSetCursor(control.ScreenToClient(GetCursorPosition()))) return TRUE;
        break;
    case WM_PAINT:
        if (!control.IsOwnerDrawn()) break;
        Paint(control);
        return 0;
    case WM_ERASEBKGND:
        if (!control.IsOwnerDrawn()) break;
        Erase(control, reinterpret_cast<HDC>(wParam));
        return TRUE;
    case WM_GETDLGCODE:
        // Keeps the system's dialog manager from moving the focus: the tab order is ours.
        if (control.IsOwnerDrawn()) return DLGC_WANTARROWS | DLGC_WANTCHARS;
        break;
    }
    return std::nullopt;
}

void CControlWindow::Paint(CGenericControl& control) {
    const CPaintScope paint(control.m_window);
    if (!paint.GetDevice() || !control.IsDrawingEnabled()) return;
    WinControlDC dc(paint.GetDevice(), control.GetDialog()->GetThemeSettings(),
                    control.GetClientRect().GetSize());
    dc.SetOwnerBackground(control.GetBackgroundColor(dc));
    control.OnPaint(dc);
}

void CControlWindow::SetHot(CGenericControl& control, bool hot) {
    if (control.m_hot == hot) return;
    control.m_hot = hot;
    if (hot)
        control.OnMouseEnter();
    else
        control.OnMouseLeave();
}

bool CControlWindow::IsInOpenPopup(const CGenericControl& control, HWND window) {
    const CGenericDialog* popup = control.GetDialog()->m_openPopup.Get();
    return popup && window && GetAncestor(window, GA_ROOT) == popup->GetWindow();
}

}  // namespace vx
