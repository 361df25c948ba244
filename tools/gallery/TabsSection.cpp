#include "gallery/ClosableTabBar.h"
#include "gallery/Sections.h"
#include "toolkit/params/PagedTabBar.h"

namespace vx {

void AddTabsSection(CGenericContainer& column) {
    auto& panel = column.Add<CFilterParamGroup>(L"Tabs");
    panel.SetCaptionStyle(CaptionStyle::Title).SetLeadingSpace(5).SetSpacing(0).SetMargin(0);

    auto& paged = panel.Add<CPagedTabBar>(32);
    for (const std::wstring caption : {L"First", L"Second", L"Third"}) {
        CFilterParamGroup& page = paged.AddPage(caption);
        page.SetLeadingSpace(6).AddLabel(caption + L" page");
    }

    panel.Add<CClosableTabBar>(2);
    panel.AddBlank(5);
    panel.Add<CClosableTabBar>(9);
}

}  // namespace vx
