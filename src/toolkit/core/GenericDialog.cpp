#include "toolkit/core/GenericDialog.h"

#include <algorithm>
#include <iterator>

#include "model/Preferences.h"
#include "toolkit/core/DialogEnvironment.h"
#include "toolkit/core/DialogGeometry.h"
#include "toolkit/core/DialogWindow.h"
#include "toolkit/core/ModalLoop.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {
namespace {

// Every dialog between construction and destruction. The user data of a window cannot tell ours from the
// host's.
constinit CGenericDialog* g_firstLiveDialog = nullptr;

// Of the monitor on which the last dialog was closed.
constinit std::optional<Rect> g_lastWorkArea;

bool IsUsable(const CGenericControl& control) {
    return control.HasWindow() && control.IsVisible() && control.IsEnabled();
}

Rect GetNativeRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return ToRect(rect);
}

Rect GetWorkArea(HMONITOR monitor) {
    MONITORINFO info{.cbSize = sizeof info};
    GetMonitorInfoW(monitor, &info);
    return ToRect(info.rcWork);
}

}  // namespace

CGenericDialog::CGenericDialog(CPreferences& preferences)
    : CGenericContainer(nullptr), m_preferences(preferences), m_nextLive(g_firstLiveDialog) {
    m_dialog = this;
    g_firstLiveDialog = this;
}

// The controls go now, while they can still reach a whole dialog.
CGenericDialog::~CGenericDialog() {
    CloseWindow();
    DeleteChildren();
    m_dialog = nullptr;
    CGenericDialog** link = &g_firstLiveDialog;
    while (*link != this) link = &(*link)->m_nextLive;
    *link = m_nextLive;
}

CGenericDialog* CGenericDialog::FromWindow(HWND window) {
    for (CGenericDialog* dialog = g_firstLiveDialog; window && dialog; dialog = dialog->m_nextLive)
        if (dialog->m_window == window) return dialog;
    return nullptr;
}

ThemeSettings CGenericDialog::GetThemeSettings() const {
    return LoadThemeSettings(m_preferences);
}

Color CGenericDialog::GetBackgroundColor(const ControlDraw& dc) const {
    return dc.GetDialogBackgroundColor();
}

bool CGenericDialog::DoModal(CGenericControl* owner, std::wstring_view title, bool resizable) {
    const TWeakRef ownerDialog(owner ? owner->GetDialog() : nullptr);
    if (!Open(owner, title, resizable ? Frame::Resizable : Frame::Modal)) return false;
    try {
        ShowWindow(m_window, m_startMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        UpdateWindow(m_window);
        OnWindowCreated();
        if (!IsTopLevel() && ownerDialog && IsWindowEnabled(ownerDialog->m_window)) {
            m_disabledOwner = ownerDialog->m_window;
            EnableWindow(m_disabledOwner, FALSE);
        }
        CModalLoop(*this).Run();
    } catch (...) {
        CloseWindow();
        throw;
    }
    CloseWindow();

    const bool accepted = m_result == DialogResult::OK;
    if (ownerDialog && ownerDialog->m_running) ownerDialog->EnableChildren(true);
    return accepted;
}

bool CGenericDialog::CreateModeless(CGenericControl* owner) {
    if (!Open(owner, {}, Frame::Modeless)) return false;
    OnWindowCreated();
    return true;
}

// The content is built out here and not in the dialog procedure, so that an exception reaches the caller.
bool CGenericDialog::Open(CGenericControl* owner, std::wstring_view title, Frame frame) {
    if (m_window) return false;
    if (m_hasOpened) DeleteChildren();
    m_frame = frame;
    m_result = DialogResult::None;

    const HWND ownerWindow = owner ? owner->GetDialogWindow() : nullptr;
    if (!CDialogWindow::Create(*this, ownerWindow ? ownerWindow : GetActiveWindow(), title)) return false;
    m_hasOpened = true;
    try {
        Init();
    } catch (...) {
        CloseWindow();
        throw;
    }
    m_running = HasWindow();
    return true;
}

void CGenericDialog::Init() {
    BuildContent();
    OnCreate(true);
}

void CGenericDialog::EndWithResult(DialogResult result) {
    m_result = result;
    CloseWindow();
}

void CGenericDialog::CloseWindow() {
    m_running = false;
    // The owner comes back first, or the system would activate some other program.
    if (const HWND owner = std::exchange(m_disabledOwner, nullptr)) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    if (m_window) DestroyWindow(m_window);
}

void CGenericDialog::Accept() {
    if (OnOK()) EndWithResult(DialogResult::OK);
}

void CGenericDialog::Cancel(bool fromCloseBox) {
    if (OnCancel(fromCloseBox)) EndWithResult(DialogResult::Cancel);
}

bool CGenericDialog::OnOK() {
    g_lastWorkArea = GetMonitorWorkArea();
    return true;
}

bool CGenericDialog::OnCancel(bool) {
    return CGenericDialog::OnOK();
}

void CGenericDialog::OnActivate(bool) {
    OnAltUp();
}

Rect CGenericDialog::GetWindowRect() const {
    return GetNativeRect(m_window);
}

Rect CGenericDialog::GetMonitorWorkArea() const {
    return GetWorkArea(MonitorFromWindow(m_window, MONITOR_DEFAULTTONEAREST));
}

void CGenericDialog::SetRect(const Rect& rect) {
    m_rect = rect;
    SetWindowPos(m_window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CGenericDialog::SetSize(int width, int height) {
    const Size frame = GetFrameSize();
    const Size wanted{width + frame.width, height + frame.height};
    CGenericDialog::SetRect(CenterInWorkArea(wanted, GetMinimumWindowSize(), ChooseWorkArea()));
}

Size CGenericDialog::GetFrameSize() const {
    const Rect window = GetWindowRect();
    const Rect client = GetClientRect();
    return {window.Width() - client.Width(), window.Height() - client.Height()};
}

Size CGenericDialog::GetMinimumWindowSize() const {
    const Size frame = GetFrameSize();
    return {m_minimumSize.width + frame.width, m_minimumSize.height + frame.height};
}

Rect CGenericDialog::ChooseWorkArea() const {
    for (const CGenericDialog* dialog = g_firstLiveDialog; dialog && !IsTopLevel();
         dialog = dialog->m_nextLive)
        if (dialog->m_window && dialog->IsMainWindow()) return dialog->GetMonitorWorkArea();
    if (!g_lastWorkArea) return GetMonitorWorkArea();
    // That monitor may have been unplugged since, and a modal window out of sight looks like a hung host.
    return GetWorkArea(MonitorFromPoint(ToPOINT(g_lastWorkArea->Center()), MONITOR_DEFAULTTONEAREST));
}

bool CGenericDialog::IsMaximized() const {
    return IsZoomed(m_window);
}

void CGenericDialog::Activate() {
    if (m_window) SetActiveWindow(m_window);
}

// A control that is listed already moves to the end.
void CGenericDialog::AddToControlList(CGenericControl& control) {
    RemoveFromControlList(control);
    m_controls.push_back(&control);
}

void CGenericDialog::RemoveFromControlList(const CGenericControl& control) {
    std::erase(m_controls, &control);
}

CGenericControl* CGenericDialog::FindControl(HWND window) const {
    const auto found = std::ranges::find(m_controls, window, &CGenericControl::GetWindow);
    return window && found != m_controls.end() ? *found : nullptr;
}

CGenericControl* CGenericDialog::GetFocusedControl() const {
    CGenericControl* control = FindControl(GetFocus());
    return control && IsUsable(*control) ? control : nullptr;
}

CGenericControl* CGenericDialog::GetControlAtPoint(Point screenPoint) const {
    const auto found = std::ranges::find_if(m_controls, [&](const CGenericControl* control) {
        return control->AcceptsMouse() && IsUsable(*control) && IsWindowVisible(control->m_window) &&
               GetNativeRect(control->m_window).Touches(screenPoint);
    });
    return found != m_controls.end() ? *found : nullptr;
}

void CGenericDialog::ReleaseMouse() {
    m_captured = nullptr;
    if (m_window && GetCapture() == m_window) ReleaseCapture();
}

void CGenericDialog::SetTooltipsActive(bool active) {
    if (m_environment) m_environment->GetTooltips().SetActive(active);
}

void CGenericDialog::MoveFocus(bool backwards) {
    const auto count = std::ssize(m_controls);
    const auto focused = std::ranges::find(m_controls, GetFocusedControl());
    // Without a focused control the search starts at the first one, whichever way was asked for.
    const auto start = focused != m_controls.end() ? focused - m_controls.begin() : count - 1;
    const auto step = backwards && focused != m_controls.end() ? count - 1 : 1;
    for (std::ptrdiff_t i = 1; i <= count; ++i) {
        CGenericControl* candidate = m_controls[(start + i * step) % count];
        if (!candidate->IsTabStop() || !IsUsable(*candidate) || !IsWindowVisible(candidate->m_window))
            continue;
        const TWeakRef next(candidate);
        const TWeakRef previous(GetFocusedControl());
        Activate();
        if (next) next->SetFocus();
        if (previous) previous->Invalidate();
        if (next) next->Invalidate();
        return;
    }
}

}  // namespace vx
