#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/controls/ScrollableView.h"
#include "toolkit/controls/TreeItem.h"
#include "toolkit/controls/TreeItemDrawer.h"
#include "toolkit/controls/TreeLayout.h"

namespace vx {

class CTreeControlEditBox;

enum class TreeField { Caption, SecondText };

// Whether OnSelectionChanged hears of a new selection, and how.
enum class SelectionNotice { None, Moved, ByUser };

// The toolkit's one list: a tree of items shown as indented lines or as strips of cells. Fill it through
// GetRoot; the rows follow by themselves. Removing an item silently ends its selection and its renaming.
class CTreeControl : public CScrollableView, private CTreeObserver {
public:
    CTreeControl(CGenericControl* parent, std::wstring_view caption, TreeMode mode = TreeMode::WrappedList);

    TreeItem& GetRoot() { return m_root; }
    const TreeItem& GetRoot() const { return m_root; }
    TreeMode GetMode() const { return m_mode; }

    // ---- Rows

    // For changes that the tree cannot see: of an item's texts, or of what its drawer measures.
    void InvalidateRows();
    // Up to date, for the control's present width.
    const std::vector<TreeRow>& GetRows();
    // The content's size in a view of that width. Nothing is moved.
    Size MeasureContent(int width);

    // ---- Selection

    TreeItem* GetSelection() const { return m_selection; }
    // Notifies even when the selection stays the same.
    void SetSelection(TreeItem* item, SelectionNotice notice = SelectionNotice::None);
    // Skips what is not selectable, and scrolls the selection into view.
    void MoveSelection(SelectionMove move, SelectionNotice notice);
    void EnsureSelectionVisible();

    // ---- Editing in place

    // Lays an edit box over a text of the selected item. Ctrl+Enter or leaving the box keeps the change,
    // Escape drops it. False without a selection, or while an edit goes on.
    bool BeginRename(TreeField field);
    void EndRename(bool cancel);
    bool IsRenaming() const { return m_editedItem != nullptr; }

    void OnCreate(bool update) override;
    void SetRect(const Rect& rect) override;
    bool IsTabStop() const override { return true; }
    Color GetBackgroundColor(const ControlDraw& dc) const override { return dc.GetListBackgroundColor(); }
    void OnMouseWheel(Point point, int delta) override;
    bool OnKeyDown(int key) override;

protected:
    // Any of these three may change or empty the tree.
    virtual void OnSelectionChanged(bool /*byUser*/) {}
    virtual void OnExpandedChanged() {}
    // The selected item holds the typed text. False puts the old one back and lets the editing go on.
    virtual bool OnEditCommitted(TreeItem&, TreeField) { return true; }

    // Extra room before the text of every line.
    virtual int GetItemIndent() const { return 0; }

    void OnPrePaint() override { BuildRows(); }
    void OnPaintContent(ControlDraw& dc, const Rect& visible) override;
    void OnContentLButtonUp(Point client, Point content) override;
    void OnContentLButtonDblClk(Point client, Point content) override;
    void OnContentMouseHover(Point client, Point content) override;
    void OnContentMouseLeave() override { m_hover = nullptr; }

private:
    void OnTreeChanged() override { InvalidateRows(); }
    void OnRemovingChildren(const TreeItem& parent) override;

    void BuildRows();
    void Arrange(CTreeLayout& layout, int width) const;
    const TreeRow* HitTest(Point content);
    bool IsOnExpander(const TreeRow& row, Point client, Point content) const;
    void Expand(TreeItem& item, bool expanded);
    Rect GetEditBoxRect(const TreeRow& row, TreeField field) const;
    bool CommitEdit();
    void CloseEditBox();

    TreeMode m_mode;
    TreeItem m_root{*this};
    CTreeLayout m_layout;
    bool m_rowsValid = false;
    Size m_arrangedFor;
    TreeItem* m_selection = nullptr;
    const TreeItem* m_hover = nullptr;
    bool m_ignoreRelease = false;

    CTreeControlEditBox& m_editBox;
    TreeItem* m_editedItem = nullptr;
    TreeField m_editedField = TreeField::Caption;
    bool m_committing = false;
};

}  // namespace vx
