#include "toolkit/core/GenericControl.h"

#include <algorithm>

#include "toolkit/core/ControlWindow.h"
#include "toolkit/core/DialogEnvironment.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/draw/ControlDraw.h"
#include "toolkit/draw/Cursor.h"

namespace vx {

CGenericControl::CGenericControl(CGenericControl* parent, std::wstring_view caption)
    : m_parent(parent), m_dialog(parent ? parent->m_dialog : nullptr), m_caption(caption) {}

CGenericControl::~CGenericControl() {
    if (m_dialog) m_dialog->RemoveFromControlList(*this);
    DeleteChildren();
    DestroyNativeWindow();
}

void CGenericControl::Adopt(int index, std::unique_ptr<CGenericControl> child) {
    m_children.insert(m_children.begin() + std::clamp(index, 0, GetChildCount()), std::move(child));
}

// A child leaves the list before it dies: destroying a window sends messages that may walk the tree.
bool CGenericControl::DeleteChild(int index) {
    if (!GetChild(index)) return false;
    const std::unique_ptr<CGenericControl> child = std::move(m_children[index]);
    m_children.erase(m_children.begin() + index);
    return true;
}

// The last goes first, since a control may refer to the siblings that its constructor added.
void CGenericControl::DeleteChildren() {
    while (!m_children.empty()) DeleteChild(GetChildCount() - 1);
}

CGenericControl* CGenericControl::GetChild(int index) const {
    return 0 <= index && index < GetChildCount() ? m_children[index].get() : nullptr;
}

bool CGenericControl::IsExcluded() const {
    return m_excluded || (m_parent && m_parent->IsExcluded());
}

void CGenericControl::SetRect(const Rect& rect) {
    m_rect = rect;
    if (!m_window || IsExcluded()) return;
    CControlWindow::Move(*this);
    CGenericControl::Invalidate();
}

Rect CGenericControl::GetClientRect() const {
    if (!m_window) return m_rect;
    RECT rect{};
    ::GetClientRect(m_window, &rect);
    return ToRect(rect);
}

Rect CGenericControl::GetScreenRect() const {
    POINT origin{};
    ::ClientToScreen(GetDialogWindow(), &origin);
    return m_rect.Moved(ToPoint(origin));
}

Point CGenericControl::ClientToScreen(Point point) const {
    POINT converted = ToPOINT(point);
    ::ClientToScreen(m_window ? m_window : GetDialogWindow(), &converted);
    return ToPoint(converted);
}

Point CGenericControl::ScreenToClient(Point point) const {
    return point - ClientToScreen({});
}

void CGenericControl::SetCaption(std::wstring_view caption) {
    m_caption = caption;
    if (m_window) SetWindowTextW(m_window, CControlWindow::ChooseText(*this).c_str());
}

CGenericControl& CGenericControl::SetTooltip(std::wstring_view text) {
    if (text == m_tooltip) return *this;
    m_tooltip = text;
    if (!m_window) return *this;
    if (IsOwnerDrawn()) SetWindowTextW(m_window, CControlWindow::ChooseText(*this).c_str());
    RefreshTooltip();
    return *this;
}

void CGenericControl::RefreshTooltip() {
    if (m_window) m_dialog->m_environment->GetTooltips().Refresh();
}

CGenericControl& CGenericControl::SetContextMenuProvider(CContextMenuProviderRef provider) {
    m_menuProvider = std::move(provider);
    return *this;
}

void CGenericControl::ShowContextMenu(Point point) {
    if (!m_menuProvider) return;
    CContextMenu& menu = m_menuProvider->GetMenu();
    for (int position = 0; position < menu.GetItemCount(); ++position) {
        const int id = menu.GetItemId(position);
        if (id == 0) continue;
        menu.EnableItem(id, IsCommandEnabled(CommandId{id}));
        menu.CheckItem(id, IsCommandChecked(CommandId{id}));
    }

    const TWeakRef self(this);
    const CommandId chosen{menu.Track(*this, point)};
    if (self) OnCommand(this, point, chosen);
    if (!self) return;
    Invalidate();
    SetFocus();
}

void CGenericControl::OnCommand(CGenericControl* sender, std::optional<Point> point, CommandId id) {
    if (m_parent) m_parent->OnCommand(sender, point, id);
}

void CGenericControl::Show(bool visible) {
    m_visible = visible;
    if (!m_window) return;
    ShowWindow(m_window, IsVisible() ? SW_SHOW : SW_HIDE);
    if (visible) SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CGenericControl::SetConcealed(bool concealed) {
    if (std::exchange(m_concealed, concealed) != concealed) ShowOrHideWindows();
}

void CGenericControl::ShowOrHideWindows() {
    if (!IsVisible() && HasFocus()) ::SetFocus(GetDialogWindow());
    if (m_window) ShowWindow(m_window, IsVisible() ? SW_SHOW : SW_HIDE);
    for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->ShowOrHideWindows();
}

void CGenericControl::Enable(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled || !m_window) return;
    // A disabled window would leave the focus nowhere, and plain keys would then arrive as system keys.
    if (!enabled && GetFocus() == m_window) ::SetFocus(GetDialogWindow());
    EnableWindow(m_window, enabled);
    InvalidateRect(m_window, nullptr, FALSE);
}

bool CGenericControl::IsCaptured() const {
    return m_dialog && m_dialog->GetCapturedControl() == this;
}

bool CGenericControl::HasFocus() const {
    return m_window && GetFocus() == m_window;
}

void CGenericControl::SetFocus() {
    if (!m_window) return;
    if (GetActiveWindow() == GetDialogWindow())
        ::SetFocus(m_window);
    else
        m_dialog->m_focusOnActivation = this;
}

void CGenericControl::UpdateValueControls() {
    if (IsValueControl()) Update();
}

void CGenericControl::Invalidate(bool updateNow, bool erase) {
    if (!m_window || !IsDrawingEnabled()) return;
    InvalidateRect(m_window, nullptr, erase);
    if (updateNow) UpdateWindow(m_window);
}

void CGenericControl::SetDrawingEnabled(bool enabled) {
    m_drawingEnabled = enabled;
    if (enabled) CGenericControl::Invalidate();
}

bool CGenericControl::IsDrawingEnabled() const {
    return m_drawingEnabled && (!m_parent || m_parent->IsDrawingEnabled());
}

Color CGenericControl::GetBackgroundColor(const ControlDraw& dc) const {
    return m_parent ? m_parent->GetBackgroundColor(dc) : dc.GetBlackColor();
}

Color CGenericControl::GetStateTextColor(const ControlDraw& dc) const {
    if (!IsEnabled()) return dc.GetDisabledTextColor();
    return IsHot() ? Lighten(dc.GetTextColor()) : dc.GetTextColor();
}

void CGenericControl::OnCreate(bool update) {
    if (m_window) return;
    CreateNativeWindow();
    if (update) Update();
    if (m_dialog) m_dialog->AddToControlList(*this);
}

HWND CGenericControl::GetDialogWindow() const {
    return m_dialog ? m_dialog->m_window : nullptr;
}

bool CGenericControl::OnSetCursor(Point) {
    if (!IsOwnerDrawn()) return false;
    SetMouseCursor(CursorId::Arrow);
    return true;
}

void CGenericControl::CreateNativeWindow() {
    if (!m_window && GetWindowClass() && GetDialogWindow()) CControlWindow::Create(*this);
}

void CGenericControl::DestroyNativeWindow() {
    if (m_window) CControlWindow::Destroy(*this);
}

}  // namespace vx
