#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "toolkit/controls/PushButton.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/params/FilterParamGroup.h"

namespace vx {

// A dialog made of parameter groups, with OK and Cancel in a row at the bottom. A simple one is:
//
//     void BuildContent() override {
//         AddFrameGroup().AddLabel(text);
//         AddOKButton();
//         AddCancelButton();
//     }
//     void OnCreate(bool update) override {
//         CFormDialog::OnCreate(update);
//         SetSize(400, 300);
//         LayoutContent();
//     }
class CFormDialog : public CGenericDialog {
public:
    using CGenericDialog::CGenericDialog;

    // LayoutDialog, with the buttons at the bottom.
    void LayoutContent() override { LayoutDialog(); }

protected:
    // The untitled group that fills the window and lays its children over each other. Made on first use.
    CFilterParamGroup& GetRootGroup();
    // A new group in the root group, aligned left and top.
    CFilterParamGroup& AddGroup(std::wstring_view title = {});
    // The untitled dark panel that fills a secondary dialog above its buttons.
    CFilterParamGroup& AddFrameGroup();

    // Where the buttons go.
    virtual CFilterParamGroup& GetContentContainer() { return GetRootGroup(); }
    // 90 x 22, at the right in the order of these calls. They call Accept and Cancel.
    CPushButton& AddOKButton();
    CPushButton& AddCancelButton();
    // The same size, at the other end of the row.
    CPushButton& AddExtraButton(std::wstring_view caption, std::function<void()> action);

    // Both lay out the root group in the client area and redraw once. The first puts the buttons in a row
    // along the bottom; the second in a column at the top of the content container, below its caption bar.
    void LayoutDialog();
    void LayoutDialog(const Insets& columnInsets);

private:
    using ButtonRow = std::vector<TWeakRef<CGenericControl>>;

    CPushButton& AddButtonToRow(ButtonRow& row, std::wstring_view caption, std::function<void()> action);

    // Weak, because a dialog that runs again has lost its old controls.
    TWeakRef<CFilterParamGroup> m_rootGroup;
    ButtonRow m_rowButtons;
    ButtonRow m_extraButtons;
};

}  // namespace vx
