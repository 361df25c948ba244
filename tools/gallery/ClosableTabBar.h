#pragma once

#include <algorithm>
#include <string>

#include "toolkit/controls/TabBar.h"

namespace vx {

// Tabs like those over the preview, with nothing behind them: they close, scroll and have a list.
class CClosableTabBar : public CTabBar {
public:
    CClosableTabBar(CGenericControl* parent, int tabCount) : CTabBar(parent) {
        SetClosable();
        SetFirstTabX(10);
        HideTopLine();
        CreateTabList<CTabDropDown>(*this);
        SetTooltip(L"Closable tabs");
        for (int number = 1; number <= tabCount; ++number) {
            const std::wstring caption = L"Tab " + std::to_wstring(number);
            AddTab(caption, L"About " + caption);
        }
    }

protected:
    void CloseTab(int index) override {
        DeleteChild(index);
        const int selected = GetSelectedIndex();
        SelectTab(std::min(index < selected ? selected - 1 : selected, GetTabCount() - 1));
    }
};

}  // namespace vx
