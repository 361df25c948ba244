#pragma once

#include <string_view>

#include "filterdlg/lists/ThumbnailDropDown.h"
#include "toolkit/controls/ComboDropDown.h"

namespace vx {

// Lists the application's presets by group and names the one last applied. Picking one applies it and
// reports to the dialog's OnValueChanged.
class CFilterPresetDropDown final : public TThumbnailDropDown<CComboDropDown> {
public:
    CFilterPresetDropDown(CGenericControl* parent, std::wstring_view caption, CApplication& application);

    // After the library or the live values have changed. Collapsed groups stay collapsed.
    void BuildList() override;

private:
    void OnSelect(const TreeItem* item, bool byUser) override;
    const CValueDataList* GetItemParameters(const TreeItem& item) const override;

    CApplication& m_application;
};

}  // namespace vx
