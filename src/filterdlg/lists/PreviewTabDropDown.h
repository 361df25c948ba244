#pragma once

#include "filterdlg/lists/ThumbnailDropDown.h"
#include "toolkit/controls/TabDropDown.h"

namespace vx {

class CPreviewTabBar;

// Lists all previews, each with the values in which it differs from the selected one.
class CPreviewTabDropDown final : public TThumbnailDropDown<CTabDropDown> {
public:
    CPreviewTabDropDown(CGenericControl* parent, CPreviewTabBar& tabBar, CApplication& application);

    void BuildList() override;
    void Open(bool open) override;

private:
    bool CanSpin() const override;
    const CValueDataList* GetItemParameters(const TreeItem& item) const override;

    CPreviewTabBar& m_tabBar;
    const CValueList& m_liveValues;
};

}  // namespace vx
