#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/controls/TabDropDown.h"
#include "toolkit/controls/TabStrip.h"
#include "toolkit/core/GenericContainer.h"

namespace vx {

// A row of tabs in one window. Its children are its tabs and nothing else: add, insert and delete CTabStrips
// as any children, then Invalidate. CPagedTabBar gives each tab a page.
class CTabBar : public CGenericContainer {
public:
    explicit CTabBar(CGenericControl* parent);

    CTabStrip& AddTab(std::wstring_view caption, std::wstring_view tooltip = {});
    int GetTabCount() const { return GetChildCount(); }
    // Null when there is no such tab.
    CTabStrip* GetTab(int index) const { return static_cast<CTabStrip*>(GetChild(index)); }
    // What the tab at a valid index, and its entry in the tab list, say.
    std::wstring GetTabLabel(int index) const { return GetTab(index)->GetCaption(); }

    // False, and nothing changes, when there is no such tab. Does not redraw.
    virtual bool SelectTab(int index);
    int GetSelectedIndex() const { return m_selectedIndex; }
    // Only stores it, -1 for none. A scrollable bar brings that tab into view at its next paint.
    void SetSelectedIndex(int index);

    // Gives the tabs crosses, which call CloseTab.
    void SetClosable() { m_closable = true; }

    int GetScrollOffset() const { return m_scrollOffset; }
    bool CanScrollLeft() const { return m_scrollOffset > 0; }
    bool CanScrollRight() const;
    void ScrollTabsLeft();
    void ScrollTabsRight();

    // Null for a bar without one.
    CTabDropDown* GetTabList() const { return m_tabList.get(); }

    const ControlWindowClass* GetWindowClass() const override { return &kButtonWindowClass; }
    bool AcceptsMouse() const override { return true; }
    std::wstring GetTooltipText(Point point) const override;
    void OnCreate(bool update) override;
    // Keeps its own height, and leaves the right end to the tab list.
    void SetRect(const Rect& rect) override;
    void Update() override;
    void Show(bool visible) override;
    void Enable(bool enabled) override;
    void SetDrawingEnabled(bool enabled) override;
    // Rebuilds the tab list too.
    void Invalidate(bool updateNow = true, bool erase = false) override;

    void OnPaint(ControlDraw& dc) override;
    void OnMouseHover(Point point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(Point point) override;
    void OnLButtonUp(Point point) override;
    void OnRButtonDown(Point point) override;

protected:
    // The user has clicked the tab's cross. Free to delete the tab.
    virtual void CloseTab(int /*index*/) {}

    // Puts a List(parent, args...) at the right end, and lets the bar scroll. Call it before OnCreate.
    template <typename List, typename... Args>
    List& CreateTabList(Args&&... args) {
        m_tabList = std::make_unique<List>(GetParent(), std::forward<Args>(args)...);
        return static_cast<List&>(*m_tabList);
    }
    void SetFirstTabX(int x) { m_firstTabX = x; }
    void HideTopLine() { m_topLine = false; }
    // Does not redraw.
    void SetScrollOffset(int offset) { m_scrollOffset = std::max(offset, 0); }

private:
    static constexpr int kNoTab = -1;

    void Redraw() { CGenericControl::Invalidate(); }
    void Arrange(ControlDraw& dc);
    void DrawTab(ControlDraw& dc, int index);
    int FindTab(Point point) const;
    int FindCross(Point point) const;
    void SetHotCross(int hotIndex);
    void SelectTabAt(Point point);

    // Its windows lie beside the bar's, so it is no child.
    std::unique_ptr<CTabDropDown> m_tabList;
    int m_selectedIndex = 0;
    int m_hoveredIndex = kNoTab;
    int m_firstTabX = 6;
    int m_scrollOffset = 0;
    bool m_scrollPending = false;
    bool m_closable = false;
    bool m_topLine = true;
};

}  // namespace vx
