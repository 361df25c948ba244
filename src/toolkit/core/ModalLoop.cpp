#include "toolkit/core/ModalLoop.h"

#include <algorithm>
#include <utility>

#include "platform/Boundary.h"
#include "toolkit/core/ControlWindow.h"
#include "toolkit/core/DialogEnvironment.h"
#include "toolkit/core/DialogGeometry.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/Keyboard.h"
#include "toolkit/draw/Cursor.h"

namespace vx {
namespace {

// Offers a key to the focused control and then to its dialog. One that has closed the dialog is used up.
bool OfferKey(CGenericDialog& target, bool (CGenericControl::*hook)(int), int key) {
    const TWeakRef dialog(&target);
    const auto closed = [&] { return !dialog || !dialog->HasWindow(); };
    if (CGenericControl* focused = target.GetFocusedControl())
        if ((focused->*hook)(key) || closed()) return true;
    return (target.*hook)(key) || closed();
}

bool TakesReturn(const CGenericControl* control) {
    return control && !control->IsOwnerDrawn() &&
           (GetWindowLongPtrW(control->GetWindow(), GWL_STYLE) & (ES_MULTILINE | ES_WANTRETURN));
}

}  // namespace

void CModalLoop::Run() {
    // Not GetMessage: it would go on waiting after a sent message had destroyed the window.
    while (m_dialog.HasWindow()) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (m_dialog.HasWindow()) WaitMessage();
        } else if (message.message == WM_QUIT) {
            Quit(static_cast<int>(message.wParam));
        } else {
            GuardBoundary("the modal loop", [&] { Process(message); });
        }
    }
}

// The dialog may tidy up as for its close box, but it cannot refuse.
void CModalLoop::Quit(int exitCode) {
    GuardBoundary("cancelling a dialog", [&] {
        if (m_dialog.HasWindow()) m_dialog.OnCancel(true);
    });
    if (m_dialog.HasWindow()) m_dialog.EndWithResult(DialogResult::Cancel);
    PostQuitMessage(exitCode);
}

void CModalLoop::Process(MSG& message) {
    CGenericDialog* const addressed = CGenericDialog::FromWindow(GetAncestor(message.hwnd, GA_ROOT));
    CGenericDialog& target = addressed ? *addressed : m_dialog;
    const HWND targetWindow = target.GetWindow();

    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        if (RouteKeyDown(target, message)) return;
    } else if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) {
        if (RouteKeyUp(target, message)) return;
    } else if (addressed && WM_MOUSEFIRST <= message.message && message.message <= WM_MOUSELAST) {
        if (addressed == &m_dialog && RouteSizeGrip(message)) return;
        if (RouteMouse(target, message)) return;
    }

    if (addressed && IsDialogMessageW(targetWindow, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool CModalLoop::RouteKeyDown(CGenericDialog& target, const MSG& message) {
    const int key = static_cast<int>(message.wParam);
    if (key == VK_MENU && message.message == WM_SYSKEYDOWN) m_dialog.OnAltDown();
    if (key == VK_TAB) {
        m_dialog.MoveFocus(IsShiftDown());
        return true;
    }

    // Enter and Escape in a popup must not close the dialog behind it.
    const bool inPopup = target.m_frame == CGenericDialog::Frame::Modeless;
    const bool endsInPopup =
        inPopup && (key == VK_ESCAPE || (key == VK_RETURN && !TakesReturn(target.GetFocusedControl())));
    if (OfferKey(target, &CGenericControl::OnKeyDown, key) || endsInPopup) return true;
    if (m_dialog.OnShortcutKey(IsCtrlDown(), IsShiftDown(), IsAltDown(), key)) return true;
    if (key != VK_ESCAPE) return false;
    m_dialog.Cancel();
    return true;
}

bool CModalLoop::RouteKeyUp(CGenericDialog& target, const MSG& message) {
    const int key = static_cast<int>(message.wParam);
    // Alt comes up as a plain key when another one was pressed with it.
    if (key == VK_MENU) m_dialog.OnAltUp();
    return OfferKey(target, &CGenericControl::OnKeyUp, key);
}

bool CModalLoop::RouteSizeGrip(const MSG& message) {
    if (m_dialog.m_frame != CGenericDialog::Frame::Resizable) return false;
    const Point cursor = ToPoint(message.pt);
    const Rect window = m_dialog.GetWindowRect();
    if (GetCapture() != m_dialog.GetWindow()) m_gripOffset.reset();
    const bool onGrip =
        IsOnSizeGrip(window, cursor) && !m_dialog.IsMaximized() && !m_dialog.GetCapturedControl();
    if (!m_gripOffset && !onGrip) return false;

    switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        m_gripOffset = Point{window.right, window.bottom} - cursor;
        SetCapture(m_dialog.GetWindow());
        break;
    case WM_MOUSEMOVE:
        if (m_gripOffset) DragSizeGrip(cursor);
        break;
    case WM_LBUTTONUP:
        m_gripOffset.reset();
        m_dialog.ReleaseMouse();
        break;
    default: return false;
    }
    SetMouseCursor(CursorId::SizeNWSE);
    return true;
}

void CModalLoop::DragSizeGrip(Point cursor) {
    const Point origin = m_dialog.GetWindowRect().TopLeft();
    const Point wanted = cursor + *m_gripOffset - origin;
    const Size minimum = m_dialog.GetMinimumWindowSize();
    m_dialog.SetRect(
        Rect::At(origin, {std::max(wanted.x, minimum.width), std::max(wanted.y, minimum.height)}));
    // Paint messages would wait behind the moves that follow.
    if (const HWND owner = GetWindow(m_dialog.GetWindow(), GW_OWNER)) UpdateWindow(owner);
    UpdateWindow(m_dialog.GetWindow());
}

bool CModalLoop::RouteMouse(CGenericDialog& target, const MSG& message) {
    const TWeakRef control(FindMouseControl(target, message));
    if (message.message == WM_MOUSEWHEEL) {
        TurnWheel(target, control.Get(), message);
        return false;
    }
    if (!control) {
        // The captured control may have been deleted during the press.
        if (message.message == WM_LBUTTONUP) target.ReleaseMouse();
        return false;
    }

    const Point point = control->ScreenToClient(ToPoint(message.pt));
    bool swallowed = false;
    switch (message.message) {
    case WM_MOUSEMOVE: Move(*control, point, message); return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: swallowed = !Press(*control, point, message); break;
    case WM_LBUTTONUP:
        // Any other release belongs to a press elsewhere, such as a double click that has maximised the
        // window.
        if (control->IsCaptured()) Release(*control, point);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        target.ReleaseMouse();
        control->OnRButtonDown(point);
        break;
    }
    if (control) CControlWindow::RefreshHot(*control);
    return swallowed;
}

// By the place of the event and not of the cursor, which on a busy machine has long moved on.
CGenericControl* CModalLoop::FindMouseControl(const CGenericDialog& target, const MSG& message) {
    if (CGenericControl* captured = target.GetCapturedControl()) return captured;
    // Where windows overlap, the one on top has the event. The wheel is addressed to the focus instead.
    if (CGenericControl* control = target.FindControl(message.hwnd);
        control && message.message != WM_MOUSEWHEEL) {
        if (control->AcceptsMouse() && control->IsEnabled()) return control;
        if (!control->IsOwnerDrawn()) return nullptr;
    }
    return target.GetControlAtPoint(ToPoint(message.pt));
}

// The system makes up a move whenever the capture or a window changes. As a drag it would shift a thumb that
// was only clicked, or undo the reset of a double click.
void CModalLoop::Move(CGenericControl& control, Point point, const MSG& message) {
    const TWeakRef alive(&control);
    if (!control.IsCaptured())
        control.OnMouseHover(point);
    else if (const Point cursor = ToPoint(message.pt); std::exchange(m_dragPoint, cursor) != cursor)
        control.OnMouseMove(point);
    if (alive) control.OnSetCursor(point);
}

bool CModalLoop::Press(CGenericControl& control, Point point, const MSG& message) {
    const TWeakRef alive(&control);
    CGenericDialog& dialog = *control.GetDialog();
    CTooltips& tooltips = dialog.m_environment->GetTooltips();
    tooltips.SetActive(false);
    tooltips.SetActive(true);

    if (message.hwnd == control.GetWindow()) {
        SetFocus(message.hwnd);
        // An edit that is refused takes the focus back, after a message box that has used up the release.
        if (!alive || !control.HasFocus()) return false;
    }
    dialog.m_captured = &control;
    m_dragPoint = ToPoint(message.pt);
    SetCapture(dialog.GetWindow());
    if (message.message == WM_LBUTTONDBLCLK)
        control.OnLButtonDblClk(point);
    else
        control.OnLButtonDown(point);
    return true;
}

void CModalLoop::Release(CGenericControl& control, Point point) {
    const TWeakRef alive(&control);
    control.GetDialog()->ReleaseMouse();
    control.OnLButtonUp(point);
    if (alive && control.GetDialog() == &m_dialog && control.HasFocus() && !control.IsTabStop())
        m_dialog.SetFocus();
}

// A value must not change just because the cursor rests on its control while the user scrolls.
void CModalLoop::TurnWheel(const CGenericDialog& target, CGenericControl* hovered, const MSG& message) {
    CGenericControl* control = hovered;
    if (!control || control->IsValueControl()) {
        control = target.GetFocusedControl();
        if (!control || !control->IsValueControl()) return;
    }
    control->OnMouseWheel(control->ScreenToClient(ToPoint(message.pt)),
                          GET_WHEEL_DELTA_WPARAM(message.wParam));
}

}  // namespace vx
