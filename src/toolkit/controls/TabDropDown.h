#pragma once

#include "toolkit/controls/SpinDropDown.h"

namespace vx {

class CTabBar;

// Stands at the right end of a tab bar: two buttons that scroll the tabs, and the list of them all.
class CTabDropDown : public CSpinDropDown {
public:
    CTabDropDown(CGenericControl* parent, CTabBar& tabBar);

    // One entry for each tab, whose value is the tab's index. Selects nothing anew.
    void BuildList() override;

protected:
    void OnSelect(const TreeItem* item, bool byUser) override;
    void SpinPrevious() override;
    void SpinNext() override;
    bool CanSpinPrevious() const override;
    bool CanSpinNext() const override;

private:
    CTabBar& m_tabBar;
};

}  // namespace vx
