/*
 * Fills the drop-down list with the tabs, describes how each preview differs from the live values,
 * and hands the previews' values to the thumbnail code. An entry's value is its tab index.
 */
#include "filterdlg/lists/PreviewTabDropDown.h"

#include "app/Application.h"
#include "filterdlg/lists/PreviewTabBar.h"

namespace vx {
namespace {

constexpr int kPopupWidth = 250;
constexpr int kSummaryLines = 6;

}  // namespace

CPreviewTabDropDown::CPreviewTabDropDown(CGenericControl* parent, CPreviewTabBar& tabBar,
                                         CApplication& application)
    : TThumbnailDropDown(application, parent, tabBar),
      m_tabBar(tabBar),
      m_liveValues(application.GetSession().GetValueList()) {
    SetPopupWidth(kPopupWidth);
}

// Thumbnails are made from the previews, so the selected tab's must hold the live values while they show.
void CPreviewTabDropDown::Open(bool open) {
    if (open) m_tabBar.StoreSelectedTab();
    TThumbnailDropDown::Open(open);
}

void CPreviewTabDropDown::BuildList() {
    // RelabelTabs rebuilds the list while it is open, when the live values may have changed since
    // Open stored them.
    if (IsOpen()) m_tabBar.StoreSelectedTab();
    CTabDropDown::BuildList();
    for (const auto& item : GetList().GetRoot().GetChildren()) {
        item->header = true;
        // The selected entry owns the live values, so it has no differences to list.
        if (item.get() != GetList().GetSelection())
            item->secondText = GetPreviewSummary(*GetItemParameters(*item), m_liveValues, kSummaryLines);
    }
    // Comes last because it positions an open popup, whose size depends on the texts set above.
    AttachDrawer();
}

bool CPreviewTabDropDown::CanSpin() const {
    return m_tabBar.GetTabCount() > 1;
}

const CValueDataList* CPreviewTabDropDown::GetItemParameters(const TreeItem& item) const {
    return m_tabBar.GetPreview(static_cast<int>(item.value));
}

}  // namespace vx
