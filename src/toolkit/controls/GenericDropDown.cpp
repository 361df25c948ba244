#include "toolkit/controls/GenericDropDown.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/ScopedFlag.h"
#include "toolkit/controls/FilterLabel.h"
#include "toolkit/core/Keyboard.h"

namespace vx {
namespace {

constexpr int kMenuButtonWidth = 19;

Size GetTrim(const CGenericControl& list) {
    const Insets& insets = list.GetInsets();
    const int margins = 2 * list.GetMargin();
    return {insets.left + margins + insets.right, insets.top + margins + insets.bottom};
}

}  // namespace

CGenericDropDown::CGenericDropDown(CGenericControl* parent, std::wstring_view caption)
    : CGenericContainer(parent, caption),
      m_menuButton(AddChild(std::make_unique<CMenuButton>(this))),
      m_popup(*this) {
    if (caption.empty()) return;
    CFilterLabel& label = Add<CFilterLabel>(caption);
    label.SetSingleLine();
    m_label = &label;
}

CGenericDropDown::~CGenericDropDown() {
    HidePopup();
}

void CGenericDropDown::OnCreate(bool update) {
    CGenericContainer::OnCreate(update);
    if (m_popup.HasWindow() || m_popup.CreateModeless(this)) BuildList();
}

void CGenericDropDown::SetRect(const Rect& rect) {
    Rect own = rect;
    if (m_label) {
        own.left += m_captionWidth;
        m_label->SetRect({rect.left, rect.top, own.left, rect.bottom});
    }
    CGenericContainer::SetRect(own);
    m_menuButton.SetRect({own.right - kMenuButtonWidth, own.top, own.right, own.bottom});
}

Rect CGenericDropDown::GetFaceRect() const {
    Rect face = GetRect();
    face.right -= kMenuButtonWidth;
    return face;
}

void CGenericDropDown::Open(bool open) {
    if (open)
        ShowPopup();
    else
        HidePopup();
}

void CGenericDropDown::ShowPopup() {
    if (!m_popup.HasWindow()) return;
    PositionPopup(PopupMove::Anchor);
    if (std::exchange(m_open, true)) return;

    GetDialog()->SetOpenPopup(&m_popup);
    GetDialog()->SetCaptionKeptActive(true);
    GetList().EnsureSelectionVisible();
    // Not through Show, which would bring out every hidden control of the options panel as well.
    const bool takeFocus = ListTakesFocus();
    SetWindowPos(m_popup.GetWindow(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | (takeFocus ? 0 : SWP_NOACTIVATE));
    if (takeFocus) GetList().SetFocus();
    m_popup.Invalidate();
}

void CGenericDropDown::HidePopup() {
    if (!std::exchange(m_open, false)) return;
    // Left to itself, the system might pass the activation to some other window.
    if (!m_leaving && GetActiveWindow() == m_popup.GetWindow()) GetDialog()->Activate();
    // Not ShowWindow: in the middle of a change of activation it starts another, and the click is lost.
    if (m_popup.HasWindow())
        SetWindowPos(m_popup.GetWindow(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    GetDialog()->SetOpenPopup(nullptr);
    GetDialog()->SetCaptionKeptActive(false);
}

void CGenericDropDown::OnFocusLeft() {
    if (!m_open) return;
    m_suppressClick = IsMouseOver() && !IsKeyDown(VK_TAB);
    const CScopedFlag leaving(m_leaving);
    Open(false);
}

void CGenericDropDown::PositionPopup(PopupMove move) {
    CTreeControl& list = GetList();
    const PopupPlacement placement = {GetScreenRect(), GetDialog()->GetMonitorWorkArea(), GetTrim(list)};
    const int width =
        std::min(GetPopupWidth() + kPopupOverhang - placement.trim.width, placement.GetListLimit().width);
    const Size size = {width, list.MeasureContent(width).height};
    m_popup.SetRect(placement.Place(size, move, m_popup.GetWindowRect().TopLeft()));
}

void CGenericDropDown::OnClick(Point) {
    if (!std::exchange(m_suppressClick, false)) Open(true);
}

void CGenericDropDown::OnMouseWheel(Point, int delta) {
    if (delta != 0) Step(GetWheelMove(delta));
}

bool CGenericDropDown::OnKeyDown(int key) {
    if (m_open && (key == VK_RETURN || key == VK_ESCAPE)) {
        Open(false);
        return true;
    }
    const std::optional<SelectionMove> move = GetSelectionMove(key);
    if (move) Step(*move);
    return move.has_value();
}

bool CGenericDropDown::OnKeyUp(int) {
    m_suppressClick = false;
    return false;
}

void CGenericDropDown::Step(SelectionMove move) {
    const CScopedFlag stepping(m_stepping);
    GetList().MoveSelection(move, SelectionNotice::ByUser);
}

void CGenericDropDown::OnListSelectionChanged(bool byUser) {
    const TreeItem* item = GetList().GetSelection();
    const bool picked = byUser && item && !m_stepping;
    OnSelect(item, byUser);
    Invalidate();
    if (picked) Open(false);
}

}  // namespace vx
