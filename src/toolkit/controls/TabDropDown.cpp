#include "toolkit/controls/TabDropDown.h"

#include "toolkit/controls/TabBar.h"

namespace vx {

CTabDropDown::CTabDropDown(CGenericControl* parent, CTabBar& tabBar)
    : CSpinDropDown(parent), m_tabBar(tabBar) {
    GetPreviousButton().SetAutoRepeat().SetImages(ThemeBitmap::ScrollRight, ThemeBitmap::ScrollRightDisabled);
    GetNextButton().SetAutoRepeat().SetImages(ThemeBitmap::ScrollLeft, ThemeBitmap::ScrollLeftDisabled);
}

void CTabDropDown::BuildList() {
    TreeItem& root = GetList().GetRoot();
    root.RemoveAllChildren();
    for (int index = 0; index < m_tabBar.GetTabCount(); ++index)
        root.AddChild(m_tabBar.GetTabLabel(index), index);
    GetList().SetSelection(root.GetChild(m_tabBar.GetSelectedIndex()));
    UpdateSpinButtons();
}

void CTabDropDown::OnSelect(const TreeItem* item, bool) {
    if (!item || item->value == m_tabBar.GetSelectedIndex()) return;
    // Selecting may rebuild the list, and so free the item.
    const TWeakRef bar(&m_tabBar);
    m_tabBar.SelectTab(static_cast<int>(item->value));
    if (bar) bar->Invalidate();
}

void CTabDropDown::SpinPrevious() {
    m_tabBar.ScrollTabsRight();
}

void CTabDropDown::SpinNext() {
    m_tabBar.ScrollTabsLeft();
}

bool CTabDropDown::CanSpinPrevious() const {
    return m_tabBar.CanScrollRight();
}

bool CTabDropDown::CanSpinNext() const {
    return m_tabBar.CanScrollLeft();
}

}  // namespace vx
