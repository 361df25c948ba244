#pragma once

#include "toolkit/controls/TabCloseButton.h"
#include "toolkit/controls/TabLayout.h"

namespace vx {

// One tab of a CTabBar. It has no window: the bar places and paints it, and hands its cross the mouse.
class CTabStrip : public CGenericControl {
public:
    explicit CTabStrip(CGenericControl* tabBar, std::wstring_view caption = {})
        : CGenericControl(tabBar, caption), m_closeButton(tabBar) {}

    // In the bar's coordinates, before scrolling.
    const TabPlace& GetPlace() const { return m_place; }
    void SetPlace(const TabPlace& place) { m_place = place; }

    bool ShowsCloseButton() const { return !m_place.cross.IsEmpty(); }
    CTabCloseButton& GetCloseButton() { return m_closeButton; }

    void OnCreate(bool) override {}

private:
    TabPlace m_place;
    CTabCloseButton m_closeButton;
};

}  // namespace vx
