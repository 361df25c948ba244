#pragma once

#include <string_view>

#include "toolkit/controls/TabBar.h"
#include "toolkit/params/FilterParamGroup.h"

namespace vx {

// A tab bar that shows one page for each tab, in an area that follows it among its parent's children. The
// first page is selected to begin with.
class CPagedTabBar final : public CTabBar {
public:
    CPagedTabBar(CGenericControl* parent, int pageHeight) : CTabBar(parent), m_pageHeight(pageHeight) {}

    // Adds a tab and returns its empty page.
    CFilterParamGroup& AddPage(std::wstring_view caption);

    bool SelectTab(int index) override;
    void OnCreate(bool update) override;
    void Update() override;
    void Show(bool visible) override;
    void Enable(bool enabled) override;

private:
    class CPageArea;

    int m_pageHeight;
    TWeakRef<CFilterParamGroup> m_pages;  // made with the first page; the parent owns it
};

}  // namespace vx
