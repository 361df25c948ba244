#include "toolkit/controls/TreeControl.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/ScopedFlag.h"
#include "toolkit/controls/TreeControlEditBox.h"
#include "toolkit/controls/TreePainter.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/Keyboard.h"
#include "toolkit/draw/MeasuringDC.h"

namespace vx {
namespace {

constexpr int kWheelScroll = 16;
constexpr int kSecondTextEditHeight = 60;

std::wstring& TextOf(TreeItem& item, TreeField field) {
    return field == TreeField::Caption ? item.caption : item.secondText;
}

}  // namespace

CTreeControl::CTreeControl(CGenericControl* parent, std::wstring_view caption, TreeMode mode)
    : CScrollableView(parent, caption),
      m_mode(mode),
      m_editBox(AddChild(std::make_unique<CTreeControlEditBox>(this))) {}

void CTreeControl::OnCreate(bool update) {
    InvalidateRows();  // the fonts are there now
    CScrollableView::OnCreate(update);
    m_editBox.OnCreate(update);
}

// ---- Rows

void CTreeControl::InvalidateRows() {
    m_rowsValid = false;
    m_hover = nullptr;
    m_layout.Clear();
    Invalidate(false);
}

void CTreeControl::OnRemovingChildren(const TreeItem& parent) {
    if (m_editedItem && m_editedItem->IsDescendantOf(parent)) CloseEditBox();
    if (m_selection && m_selection->IsDescendantOf(parent)) m_selection = nullptr;
}

const std::vector<TreeRow>& CTreeControl::GetRows() {
    BuildRows();
    return m_layout.GetRows();
}

Size CTreeControl::MeasureContent(int width) {
    CTreeLayout layout;
    layout.Build(m_root, m_mode, GetItemIndent());
    Arrange(layout, width);
    return layout.GetContentSize();
}

void CTreeControl::SetRect(const Rect& rect) {
    CScrollableView::SetRect(rect);
    BuildRows();
}

void CTreeControl::BuildRows() {
    const Size view = GetRect().GetSize();
    if (m_rowsValid && view == m_arrangedFor) return;

    m_layout.Build(m_root, m_mode, GetItemIndent());
    Arrange(m_layout, view.width);
    if (m_mode == TreeMode::WrappedList && m_layout.GetContentSize().height > view.height)
        Arrange(m_layout, view.width - kScrollBarThickness);
    SetContentSize(m_layout.GetContentSize());
    m_rowsValid = true;
    m_arrangedFor = view;
}

void CTreeControl::Arrange(CTreeLayout& layout, int width) const {
    CMeasuringDC dc;
    layout.Arrange(width, [&](const TreeItem& item, std::optional<int> maxWidth) {
        return MeasureTreeItem(*this, item, dc.Get(), maxWidth);
    });
}

void CTreeControl::OnPaintContent(ControlDraw& dc, const Rect& visible) {
    CTreePainter(*this, dc, visible).Paint(m_layout, m_hover);
}

void CTreeControl::Expand(TreeItem& item, bool expanded) {
    item.SetExpanded(expanded);
    OnExpandedChanged();
}

// ---- Selection

void CTreeControl::SetSelection(TreeItem* item, SelectionNotice notice) {
    if (std::exchange(m_selection, item) != item) Invalidate(false);
    if (notice != SelectionNotice::None) OnSelectionChanged(notice == SelectionNotice::ByUser);
}

void CTreeControl::MoveSelection(SelectionMove move, SelectionNotice notice) {
    BuildRows();
    const TWeakRef self(this);
    TreeItem* const next = m_layout.FindNeighbor(m_selection, move);
    if (next && next != m_selection) SetSelection(next, notice);
    if (self) EnsureSelectionVisible();
}

void CTreeControl::EnsureSelectionVisible() {
    BuildRows();
    if (const TreeRow* row = m_layout.FindRow(m_selection))
        ScrollTo(m_layout.GetScrollToReveal(*row, GetVisibleRect()));
    Invalidate();
}

// ---- Mouse and keys

const TreeRow* CTreeControl::HitTest(Point content) {
    BuildRows();
    return m_layout.HitTest(content);
}

bool CTreeControl::IsOnExpander(const TreeRow& row, Point client, Point content) const {
    if (!row.item->HasChildren()) return false;
    return m_mode == TreeMode::Grid ? client.x < kTreeLevelIndent : row.ExpanderRect().Contains(content);
}

void CTreeControl::OnContentLButtonUp(Point client, Point content) {
    if (std::exchange(m_ignoreRelease, false) || IsRenaming()) return;

    const TreeRow* row = HitTest(content);
    if (!row) {
        SetSelection(nullptr, SelectionNotice::Moved);
    } else if (IsOnExpander(*row, client, content)) {
        Expand(*row->item, !row->item->IsExpanded());
    } else if (row->item->selectable) {
        const bool deselect = row->item == m_selection && IsCtrlDown();
        SetSelection(deselect ? nullptr : row->item, SelectionNotice::ByUser);
    }
}

void CTreeControl::OnContentLButtonDblClk(Point client, Point content) {
    // On the expander, each of the two releases toggles.
    const TreeRow* row = HitTest(content);
    if (IsRenaming() || !row || !row->item->HasChildren() || IsOnExpander(*row, client, content)) return;
    m_ignoreRelease = true;  // another row may have moved under the mouse by then
    Expand(*row->item, !row->item->IsExpanded());
}

void CTreeControl::OnContentMouseHover(Point, Point content) {
    m_ignoreRelease = false;
    const TreeRow* row = HitTest(content);
    m_hover = row ? row->item : nullptr;
    const std::wstring_view caption = m_hover ? std::wstring_view(m_hover->caption) : std::wstring_view();
    if (caption != GetTooltip()) SetTooltip(caption);
}

void CTreeControl::OnMouseWheel(Point, int delta) {
    if (delta == 0 || IsRenaming()) return;
    if (IsShiftDown()) {
        MoveSelection(GetWheelMove(delta), SelectionNotice::Moved);
        return;
    }
    BuildRows();
    const int step = delta < 0 ? kWheelScroll : -kWheelScroll;
    const bool sideways = m_mode == TreeMode::Grid && GetContentSize().width > GetVisibleSize().width;
    ScrollTo(GetScrollPos() + (sideways ? Point{step, 0} : Point{0, step}));
    Invalidate();
}

bool CTreeControl::OnKeyDown(int key) {
    std::optional<SelectionMove> move = GetSelectionMove(key);
    const bool sideways = key == VK_LEFT || key == VK_RIGHT;
    if (!move && !sideways) return false;
    if (IsRenaming()) return true;

    if (sideways && m_mode == TreeMode::Grid)
        move = key == VK_LEFT ? SelectionMove::Previous : SelectionMove::Next;
    if (move)
        MoveSelection(*move, SelectionNotice::Moved);
    else if (m_selection)
        Expand(*m_selection, key == VK_RIGHT);
    return true;
}

// ---- Editing in place

bool CTreeControl::BeginRename(TreeField field) {
    if (IsRenaming()) return false;
    EnsureSelectionVisible();
    const TreeRow* row = m_layout.FindRow(m_selection);
    if (!row) return false;

    m_editBox.SetCaption(TextOf(*m_selection, field));
    m_editBox.SetRect(GetEditBoxRect(*row, field));
    m_editedItem = m_selection;
    m_editedField = field;
    GetDialog()->SetCaptionKeptActive(true);
    m_editBox.Show(true);
    m_editBox.SetFocus();
    m_editBox.SelectAll();
    return true;
}

Rect CTreeControl::GetEditBoxRect(const TreeRow& row, TreeField field) const {
    const bool caption = field == TreeField::Caption;
    const Rect visible = GetVisibleRect();
    const int height = caption ? kTreeLineHeight : kSecondTextEditHeight;
    const int wantedTop = row.rect.top + (caption ? 0 : kTreeLineHeight);
    const int top = std::max(std::min(wantedTop, visible.bottom - height), visible.top);
    const Rect box = {std::max(row.TextLeft(), visible.left), top, visible.right, top + height};
    return box.Moved(GetRect().TopLeft() - visible.TopLeft());
}

void CTreeControl::EndRename(bool cancel) {
    // A message box shown by OnEditCommitted takes the focus, which would end the edit a second time.
    if (!IsRenaming() || m_committing) return;
    if (cancel || CommitEdit())
        CloseEditBox();
    else
        m_editBox.SetFocus();
}

bool CTreeControl::CommitEdit() {
    std::wstring text = m_editBox.GetText();
    if (m_editedField == TreeField::Caption)
        std::erase_if(text, [](wchar_t c) { return c == L'\r' || c == L'\n'; });

    const CScopedFlag committing(m_committing);
    TextOf(*m_editedItem, m_editedField).swap(text);
    const bool accepted = OnEditCommitted(*m_editedItem, m_editedField);
    if (!IsRenaming()) return true;  // the item has been removed
    if (!accepted) TextOf(*m_editedItem, m_editedField).swap(text);
    InvalidateRows();
    return accepted;
}

void CTreeControl::CloseEditBox() {
    m_editedItem = nullptr;
    if (m_editBox.HasFocus()) SetFocus();
    m_editBox.Show(false);
    GetDialog()->SetCaptionKeptActive(false);
}

}  // namespace vx
