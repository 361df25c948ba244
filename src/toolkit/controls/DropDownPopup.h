#pragma once

#include "toolkit/controls/TreeControl.h"
#include "toolkit/core/GenericDialog.h"

namespace vx {

class CGenericDropDown;

// The window that a drop-down opens: a framed panel with the list on it. The list is there from the start;
// the window is made once, and then only shown and hidden.
class CGenericDropDownDlg final : public CGenericDialog {
public:
    explicit CGenericDropDownDlg(CGenericDropDown& dropDown);

    CTreeControl& GetList() const { return m_list; }

    void LayoutContent() override;
    bool OnKeyDown(int key) override;

private:
    class CPanel;
    class CList;

    void BuildContent() override;
    void OnActivate(bool active) override;
    bool ErasesBackground() const override { return false; }

    CGenericDropDown& m_dropDown;
    CGenericContainer& m_panel;
    CTreeControl& m_list;
};

}  // namespace vx
