/*
 * Ties a tab bar to a stack of pages that is its sibling, not its child. Showing, enabling and
 * selecting are therefore passed on to the pages here, and CPageArea::Show then reveals the one
 * page whose index is selected.
 */
#include "toolkit/params/PagedTabBar.h"

namespace vx {

// Holds the pages on top of each other. Whoever shows it, only the selected page appears.
class CPagedTabBar::CPageArea final : public CFilterParamGroup {
public:
    CPageArea(CGenericControl* parent, const CTabBar& bar, int height)
        : CFilterParamGroup(parent), m_bar(bar) {
        SetDirection(Arrangement::Overlay).SetMargin(0).SetHeight(height);
    }

    void Show(bool visible) override {
        CGenericControl::Show(visible);
        // Page and tab indexes agree because AddPage makes one of each.
        for (int index = 0; index < GetChildCount(); ++index)
            GetChild(index)->Show(visible && index == m_bar.GetSelectedIndex());
    }

private:
    const CTabBar& m_bar;
};

CFilterParamGroup& CPagedTabBar::AddPage(std::wstring_view caption) {
    if (!m_pages) m_pages = &GetParent()->Add<CPageArea>(*this, m_pageHeight);
    CFilterParamGroup& page = m_pages->AddGroup();
    page.SetAlign(Align::FillInset, Align::Start).SetMargin(0);
    AddTab(caption);
    return page;
}

bool CPagedTabBar::SelectTab(int index) {
    // A refused tab leaves the pages as they are.
    if (!CTabBar::SelectTab(index)) return false;
    if (m_pages) {
        // Takes the bar's own visibility, so selecting a tab in a hidden bar brings no page up.
        m_pages->Show(IsVisible());
        m_pages->Invalidate();
    }
    return true;
}

// The pages are complete by now, and get their windows next.
void CPagedTabBar::OnCreate(bool update) {
    CTabBar::OnCreate(update);
    if (m_pages) m_pages->Show(IsVisible());
}

void CPagedTabBar::Update() {
    if (m_pages) m_pages->Update();
}

void CPagedTabBar::Show(bool visible) {
    CTabBar::Show(visible);
    if (m_pages) m_pages->Show(visible);
}

void CPagedTabBar::Enable(bool enabled) {
    CTabBar::Enable(enabled);
    if (m_pages) m_pages->Enable(enabled);
}

}  // namespace vx
