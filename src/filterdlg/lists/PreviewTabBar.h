#pragma once

#include <functional>

#include "filterdlg/Bracketing.h"
#include "platform/FourCC.h"
#include "toolkit/controls/TabBar.h"

namespace vx {

class CApplication;
class CPreview;
class CSession;

// Stands for one preview of the session.
class CPreviewTab final : public CTabStrip {
public:
    CPreviewTab(CGenericControl* tabBar, int previewId) : CTabStrip(tabBar), m_previewId(previewId) {}

    int GetPreviewId() const { return m_previewId; }

    // The parameter whose value names the tab from the next RelabelTabs on; 0 for a numbered tab.
    FourCCId GetBracketParameter() const { return m_bracketParameter; }
    void SetBracketParameter(FourCCId id) { m_bracketParameter = id; }

private:
    int m_previewId;
    FourCCId m_bracketParameter = 0;
};

// The tabs above the preview, with the list of them all at the right end. The live values and history belong
// to the selected tab; those of the others wait in their previews. Each operation relabels and redraws.
class CPreviewTabBar final : public CTabBar {
public:
    static constexpr int kMaxTabs = 100;

    // Starts without a tab. `onTabActivated` is called whenever a tab's values and history have become the
    // live ones: they need showing, but are no change to record.
    CPreviewTabBar(CGenericControl* parent, CApplication& application, std::function<void()> onTabActivated);

    // Null when there is no such tab.
    CPreviewTab* GetTab(int index) const { return static_cast<CPreviewTab*>(CTabBar::GetTab(index)); }
    CPreview* GetPreview(int index) const;

    // Stores the live values and history in the tab that is left, and loads the other's. -1 stores them,
    // selects none and answers false.
    bool SelectTab(int index) override;
    // Brings the selected tab's preview up to date.
    void StoreSelectedTab();

    bool CanAddTab() const { return GetTabCount() < kMaxTabs; }
    // Appends a copy of the selected tab, and selects it. False when the bar is full.
    bool AddTab();
    // Makes the selected tab the last of a series of `count` copies, and selects the first. Returns how many
    // were added: count - 1 unless the bar fills up.
    int AddTabs(int count);

    // False for the only tab.
    bool CloseTabAt(int index);
    bool CloseCurrentTab() { return CloseTabAt(GetSelectedIndex()); }
    // Leaves one numbered tab with the live values.
    void CloseOtherTabs();

    // After a change of the live values, of a preview's, or of a tab's bracket parameter.
    void RelabelTabs();

    // Turns the selected tab into a series that differs in one parameter, and tells the user when there is
    // no room for all of it.
    void CreateBracketingSeries(FourCCId id, BracketingSize size, bool replaceOthers);

    // Adding, closing and going to tabs. False for any other command.
    bool RunCommand(CommandId id);
    bool IsCommandEnabled(CommandId id) const override;

private:
    void CloseTab(int index) override;
    // Unless it is selected already.
    void GoToTab(int index);
    void InsertTab(int index);
    void DeleteTab(int index);
    std::wstring MakeLabel(int index) const;

    CSession& m_session;
    std::function<void()> m_onTabActivated;
};

}  // namespace vx
