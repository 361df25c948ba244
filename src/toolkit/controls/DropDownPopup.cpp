#include "toolkit/controls/DropDownPopup.h"

#include "toolkit/controls/GenericDropDown.h"

namespace vx {

class CGenericDropDownDlg::CPanel final : public CGenericContainer {
public:
    using CGenericContainer::CGenericContainer;

    const ControlWindowClass* GetWindowClass() const override { return &kStaticWindowClass; }
    Color GetBackgroundColor(const ControlDraw& dc) const override { return dc.GetGroupBackgroundColor(); }

    void OnCreate(bool update) override {
        CGenericControl::OnCreate(false);
        CGenericContainer::OnCreate(update);
    }

    void OnPaint(ControlDraw& dc) override {
        const CBufferScope buffer(dc);
        dc.FillRect(GetClientRect(), GetBackgroundColor(dc));
        dc.DrawFrame(GetClientRect(), dc.GetBlackColor());
    }
};

class CGenericDropDownDlg::CList final : public CTreeControl {
public:
    CList(CGenericControl* parent, CGenericDropDown& dropDown)
        : CTreeControl(parent, L" "), m_dropDown(dropDown) {
        SetAlign(Align::Fill, Align::FillInset).SetMargin(1);
    }

private:
    void OnSelectionChanged(bool byUser) override { m_dropDown.OnListSelectionChanged(byUser); }
    void OnExpandedChanged() override { m_dropDown.PositionPopup(PopupMove::KeepLeftEdge); }

    CGenericDropDown& m_dropDown;
};

CGenericDropDownDlg::CGenericDropDownDlg(CGenericDropDown& dropDown)
    : CGenericDialog(dropDown.GetDialog()->GetPreferences()),
      m_dropDown(dropDown),
      m_panel(Add<CPanel>()),
      m_list(m_panel.Add<CList>(dropDown)) {}

void CGenericDropDownDlg::BuildContent() {
    m_dropDown.BuildOptionsPanel(m_panel);
}

void CGenericDropDownDlg::LayoutContent() {
    m_panel.SetRect(GetLocalRect());
    m_panel.LayoutChildren(GetLocalRect(), Arrangement::Overlay, 0);
}

void CGenericDropDownDlg::OnActivate(bool active) {
    if (!active) m_dropDown.OnFocusLeft();
}

bool CGenericDropDownDlg::OnKeyDown(int key) {
    if (key != VK_RETURN && key != VK_ESCAPE) return false;
    m_dropDown.Open(false);
    return true;
}

}  // namespace vx
