/*
 * Keeps a tab for each preview of the session, while the session has one set of live values that
 * belongs to the selected tab. Switching stores the live values in the preview that is left,
 * restores the other one, moves the index and then calls the activation callback. Closing the
 * selected tab and bracketing pass through index -1, where no tab owns the live values and nothing
 * is stored. Adding, closing and switching end in RelabelTabs, which works out captions and
 * tooltips again from the live values and the stored previews.
 */
#include "filterdlg/lists/PreviewTabBar.h"

#include <memory>
#include <utility>

#include "app/Application.h"
#include "filterdlg/lists/ListTexts.h"
#include "filterdlg/lists/PreviewTabDropDown.h"
#include "model/Texts.h"
#include "toolkit/core/MessageBox.h"

namespace vx {
namespace {

constexpr int kNoSelection = -1;
constexpr int kTooltipLines = 20;

}  // namespace

CPreviewTabBar::CPreviewTabBar(CGenericControl* parent, CApplication& application,
                               std::function<void()> onTabActivated)
    : CTabBar(parent), m_session(application.GetSession()), m_onTabActivated(std::move(onTabActivated)) {
    SetFirstTabX(10);
    HideTopLine();
    CreateTabList<CPreviewTabDropDown>(*this, application);
}

CPreview* CPreviewTabBar::GetPreview(int index) const {
    const CPreviewTab* tab = GetTab(index);
    return tab ? m_session.FindPreview(tab->GetPreviewId()) : nullptr;
}

bool CPreviewTabBar::RunCommand(CommandId id) {
    switch (id) {
    case CommandId::AddPreview: AddTab(); break;
    case CommandId::ClosePreview: CloseCurrentTab(); break;
    case CommandId::CloseOtherPreviews: CloseOtherTabs(); break;
    case CommandId::FirstPreview: GoToTab(0); break;
    case CommandId::LastPreview: GoToTab(GetTabCount() - 1); break;
    case CommandId::PreviousPreview: GoToTab(GetSelectedIndex() - 1); break;
    case CommandId::NextPreview: GoToTab(GetSelectedIndex() + 1); break;
    default: return false;
    }
    return true;
}

bool CPreviewTabBar::IsCommandEnabled(CommandId id) const {
    switch (id) {
    case CommandId::ClosePreview:
    case CommandId::CloseOtherPreviews: return GetTabCount() > 1;
    case CommandId::FirstPreview:
    case CommandId::PreviousPreview: return GetSelectedIndex() > 0;
    case CommandId::LastPreview:
    case CommandId::NextPreview: return GetSelectedIndex() < GetTabCount() - 1;
    default: return true;
    }
}

// ---- Selecting

void CPreviewTabBar::GoToTab(int index) {
    // Going back from tab 0 asks for index -1, which SelectTab would take as a request to select
    // none. The GetTab test stops that, and an index past the last tab as well.
    if (GetTab(index) && index != GetSelectedIndex()) SelectTab(index);
}

void CPreviewTabBar::StoreSelectedTab() {
    if (const CPreviewTab* tab = GetTab(GetSelectedIndex())) m_session.StorePreview(tab->GetPreviewId());
}

bool CPreviewTabBar::SelectTab(int index) {
    const CPreviewTab* tab = GetTab(index);
    if (!tab && index != kNoSelection) return false;
    // Has to come before RestorePreview, which replaces the live values that are stored here.
    StoreSelectedTab();
    if (tab) m_session.RestorePreview(tab->GetPreviewId());
    SetSelectedIndex(index);
    if (!tab) return false;

    RelabelTabs();
    Invalidate();
    m_onTabActivated();
    return true;
}

// ---- Adding

// The new tab takes the live values over, so nothing needs loading.
void CPreviewTabBar::InsertTab(int index) {
    StoreSelectedTab();
    InsertChild(index, std::make_unique<CPreviewTab>(this, m_session.CreatePreview().GetId()));
    SetSelectedIndex(index);
}

bool CPreviewTabBar::AddTab() {
    if (!CanAddTab()) return false;
    InsertTab(GetTabCount());
    RelabelTabs();
    return true;
}

int CPreviewTabBar::AddTabs(int count) {
    int added = 0;
    // Each copy goes in at the selected index and is selected in turn, so the original moves right
    // while the index stays. With tab 2 selected and a count of 3, two copies are inserted and the
    // original ends at 4.
    for (; added < count - 1 && CanAddTab(); ++added) InsertTab(GetSelectedIndex());
    RelabelTabs();
    return added;
}

// ---- Bracketing

void CPreviewTabBar::CreateBracketingSeries(FourCCId id, BracketingSize size, bool replaceOthers) {
    const CValueList& values = m_session.GetValueList();
    const CValue* parameter = values.FindValue(id);
    if (!parameter) return;
    if (replaceOthers) CloseOtherTabs();

    // The selected tab belongs to the series too. With 98 tabs open and a size of 5, two are
    // added, so a series of 3 is planned instead of one of 5 with its end cut off.
    const int count = AddTabs(size.count) + 1;
    if (count == 1) return ShowError(*this, text::kNoPreviewAdded);

    const BracketingSeries series = PlanBracketing(*parameter, {count, size.step});
    const int first = GetSelectedIndex();
    SelectTab(kNoSelection);  // or leaving the first tab would overwrite its new value
    for (int i = 0; i < count; ++i) {
        SetPreviewValue(*GetPreview(first + i), values, id, series.values[i]);
        GetTab(first + i)->SetBracketParameter(id);
    }
    SelectTab(first + series.current);

    if (count < size.count) ShowFailure(*this, text::kSomePreviewsAdded);
}

// ---- Closing

void CPreviewTabBar::DeleteTab(int index) {
    // The id is read from the tab, so this has to precede DeleteChild.
    m_session.DeletePreview(GetTab(index)->GetPreviewId());
    DeleteChild(index);
    if (GetTabCount() == 1) GetTab(0)->SetBracketParameter(0);
}

bool CPreviewTabBar::CloseTabAt(int index) {
    if (GetTabCount() <= 1 || !GetTab(index)) return false;
    const int selected = GetSelectedIndex();
    DeleteTab(index);
    if (index == selected) {
        SetSelectedIndex(kNoSelection);  // the live values go with their tab
        // The right neighbour has moved to this index; behind the last tab the left one is taken.
        // Of four tabs, closing index 1 selects 1, and closing index 3 selects min(3, 2) = 2.
        return SelectTab(std::min(index, GetTabCount() - 1));
    }
    // The live values keep their tab, which may have shifted: closing 1 while 3 is selected gives
    // 2. Nothing is loaded, so the activation callback is not called.
    SetSelectedIndex(index < selected ? selected - 1 : selected);
    RelabelTabs();
    Invalidate();
    return true;
}

void CPreviewTabBar::CloseTab(int index) {
    if (CloseTabAt(index)) GetDialog()->UpdateControls();
}

void CPreviewTabBar::CloseOtherTabs() {
    while (GetTabCount() > 1) DeleteTab(GetTabCount() - 1);
    GetTab(0)->SetBracketParameter(0);
    // The first tab survives, whichever was selected. Setting the index without RestorePreview
    // hands it the live values instead of loading its own.
    SetSelectedIndex(0);
    SetScrollOffset(0);
    RelabelTabs();
    Invalidate();
}

// ---- Labels

std::wstring CPreviewTabBar::MakeLabel(int index) const {
    const CValue* parameter = m_session.GetValueList().FindValue(GetTab(index)->GetBracketParameter());
    if (!parameter) return FormatTabLabel(index);
    // The selected tab's preview can lag behind until it is stored, so its value is read from the
    // live list.
    const bool live = index == GetSelectedIndex();
    return FormatBracketLabel(*parameter,
                              live ? parameter->GetValue() : GetPreview(index)->GetValue(parameter->GetId()));
}

void CPreviewTabBar::RelabelTabs() {
    if (GetSelectedIndex() == kNoSelection) return;
    bool changed = false;
    for (int index = 0; index < GetTabCount(); ++index) {
        CPreviewTab& tab = *GetTab(index);
        const std::wstring label = MakeLabel(index);
        changed = changed || label != tab.GetCaption();
        tab.SetCaption(label);

        const std::wstring summary =
            index == GetSelectedIndex()
                ? std::wstring()
                : GetPreviewSummary(*GetPreview(index), m_session.GetValueList(), kTooltipLines);
        tab.SetTooltip(summary.empty() ? label : summary);
    }
    // The list also shows values that captions do not, so it is rebuilt even when all captions
    // stayed the same.
    if (changed)
        Invalidate();
    else
        GetTabList()->BuildList();
}

}  // namespace vx
