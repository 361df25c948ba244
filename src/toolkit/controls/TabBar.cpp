#include "toolkit/controls/TabBar.h"

#include <utility>
#include <vector>

#include "toolkit/core/GenericDialog.h"

namespace vx {
namespace {

constexpr int kBarHeight = 26;
constexpr int kTabListWidth = 61;

// Open at the bottom, with its top corners cut off.
void DrawTabOutline(ControlDraw& dc, const Rect& tab, Color color) {
    const auto [left, top, right, bottom] = tab;
    const Point points[] = {{left, bottom - 1},   {left, top},  {left + 1, top - 1},
                            {right - 1, top - 1}, {right, top}, {right, bottom}};
    dc.DrawPolyline(points, color);
}

}  // namespace

CTabBar::CTabBar(CGenericControl* parent) : CGenericContainer(parent) {
    SetHeight(kBarHeight);
}

CTabStrip& CTabBar::AddTab(std::wstring_view caption, std::wstring_view tooltip) {
    CTabStrip& tab = Add<CTabStrip>(caption);
    tab.SetTooltip(tooltip);
    return tab;
}

bool CTabBar::SelectTab(int index) {
    if (!GetTab(index)) return false;
    SetSelectedIndex(index);
    return true;
}

void CTabBar::SetSelectedIndex(int index) {
    m_selectedIndex = index;
    m_scrollPending = true;
}

bool CTabBar::CanScrollRight() const {
    const CTabStrip* last = GetTab(GetTabCount() - 1);
    return last && last->GetPlace().tab.right - m_scrollOffset > GetRect().Width();
}

void CTabBar::ScrollTabsLeft() {
    SetScrollOffset(m_scrollOffset - kTabScrollStep);
    Redraw();
}

void CTabBar::ScrollTabsRight() {
    SetScrollOffset(m_scrollOffset + kTabScrollStep);
    Redraw();
}

std::wstring CTabBar::GetTooltipText(Point point) const {
    const CTabStrip* tab = GetTab(FindTab(point));
    return tab ? tab->GetTooltip() : GetTooltip();
}

// ---- State

void CTabBar::OnCreate(bool update) {
    CGenericControl::OnCreate(update);
    if (m_tabList) m_tabList->OnCreate(update);
}

void CTabBar::SetRect(const Rect& rect) {
    Rect bar{rect.left, rect.top, rect.right, rect.top + kBarHeight};
    if (m_tabList) {
        bar = bar.Inflated(-1, 0);
        m_tabList->SetRect({bar.right - kTabListWidth, bar.top + 1, bar.right, bar.bottom - 1});
        bar.right -= kTabListWidth + 1;
    }
    if (bar.Width() != GetRect().Width()) m_scrollPending = true;
    CGenericContainer::SetRect(bar);
}

void CTabBar::Update() {
    if (m_tabList) m_tabList->Update();
}

void CTabBar::Show(bool visible) {
    CGenericContainer::Show(visible);
    if (m_tabList) m_tabList->Show(visible);
}

void CTabBar::Enable(bool enabled) {
    CGenericContainer::Enable(enabled);
    if (m_tabList) m_tabList->Enable(enabled);
}

void CTabBar::SetDrawingEnabled(bool enabled) {
    CGenericContainer::SetDrawingEnabled(enabled);
    if (m_tabList) m_tabList->SetDrawingEnabled(enabled);
}

void CTabBar::Invalidate(bool updateNow, bool erase) {
    CGenericControl::Invalidate(updateNow, erase);
    if (!m_tabList) return;
    m_tabList->BuildList();
    m_tabList->Invalidate(false);
}

// ---- Painting

// Labels may change at any time without the bar hearing of it, so every paint measures them again.
void CTabBar::Arrange(ControlDraw& dc) {
    std::vector<int> widths;
    widths.reserve(GetTabCount());
    for (int index = 0; index < GetTabCount(); ++index)
        widths.push_back(dc.MeasureStyledText(GetTabLabel(index), GetFontStyle()).width);
    const TabRow row{GetRect().GetSize(), m_firstTabX, m_closable, m_selectedIndex};
    const std::vector<TabPlace> places = PlaceTabs(row, widths);
    for (int index = 0; index < GetTabCount(); ++index) GetTab(index)->SetPlace(places[index]);

    if (!m_tabList) return;
    if (std::exchange(m_scrollPending, false) && GetTab(m_selectedIndex))
        m_scrollOffset = ScrollOffsetForTab(places[m_selectedIndex].tab, row.barSize.width, m_scrollOffset);
    if (!places.empty() && places.back().tab.right <= row.barSize.width) m_scrollOffset = 0;
    m_tabList->UpdateSpinButtons();
}

void CTabBar::OnPaint(ControlDraw& dc) {
    Arrange(dc);

    const CBufferScope buffer(dc);
    const auto [left, top, right, bottom] = GetClientRect();
    dc.FillRect({left, top, right, bottom - 1}, dc.GetTabBarColor());
    if (m_topLine) dc.DrawLine({left, top}, {right, top}, Darken(dc.GetTabBarColor()));
    if (GetTabCount() == 0) return;

    for (int index = GetTabCount() - 1; index >= 0; --index)
        if (index != m_selectedIndex) DrawTab(dc, index);
    dc.DrawLine({left, bottom - 1}, {right, bottom - 1}, dc.GetRaisedEdgeColor());
    if (IsEnabled()) dc.DrawLine({left, bottom - 2}, {right, bottom - 2}, dc.GetCaptionColor());
    // Last, so that it opens into the page below.
    if (GetTab(m_selectedIndex)) DrawTab(dc, m_selectedIndex);
}

void CTabBar::DrawTab(ControlDraw& dc, int index) {
    CTabStrip& tab = *GetTab(index);
    const bool selected = index == m_selectedIndex;
    const bool raised = selected && IsEnabled();
    const Point scroll{-m_scrollOffset, 0};
    const Point contentShift = raised ? scroll + Point{-1, -1} : scroll;

    const Rect rect = tab.GetPlace().tab.Moved(scroll);
    const Color face = selected ? GetBackgroundColor(dc) : dc.GetCaptionColor();
    dc.FillGradient(rect, Lighten(face), face, GradientDirection::TopToBottom);
    DrawTabOutline(dc, rect, selected ? dc.GetRaisedEdgeColor() : dc.GetCaptionColor());
    if (raised) DrawTabOutline(dc, rect.Inflated(1, 0).Moved({0, -1}), dc.GetCaptionColor());

    dc.DrawText(GetTabLabel(index), tab.GetPlace().caption.Moved(contentShift),
                {.font = GetFontStyle(),
                 .color = dc.GetInkColor(IsEnabled()),
                 .align = TextAlign::Center,
                 .shadow = raised ? std::optional(dc.GetTextShadowColor()) : std::nullopt});

    if (!tab.ShowsCloseButton()) return;
    tab.GetCloseButton().SetRect(tab.GetPlace().cross.Moved(contentShift));
    tab.GetCloseButton().OnPaint(dc);
}

// ---- Mouse

int CTabBar::FindTab(Point point) const {
    for (int index = 0; index < GetTabCount(); ++index)
        if (GetTab(index)->GetPlace().tab.Touches(point + Point{m_scrollOffset, 0})) return index;
    return kNoTab;
}

int CTabBar::FindCross(Point point) const {
    const int index = FindTab(point);
    CTabStrip* tab = GetTab(index);
    return tab && tab->ShowsCloseButton() && tab->GetCloseButton().GetRect().Touches(point) ? index : kNoTab;
}

// Lights one cross, or none, and lets go of all.
void CTabBar::SetHotCross(int hotIndex) {
    bool changed = false;
    for (int index = 0; index < GetTabCount(); ++index) {
        CTabCloseButton& cross = GetTab(index)->GetCloseButton();
        const bool hot = index == hotIndex;
        changed = changed || cross.IsHot() != hot || cross.IsPressed();
        cross.SetHot(hot);
        cross.SetPressed(false);
    }
    if (changed) Redraw();
}

void CTabBar::SelectTabAt(Point point) {
    const int index = FindTab(point);
    const TWeakRef self(this);
    if (index == kNoTab || !SelectTab(index) || !self) return;
    Invalidate();
    GetDialog()->UpdateControls();
}

void CTabBar::OnMouseHover(Point point) {
    SetHotCross(FindCross(point));
    const int hovered = FindTab(point);
    if (std::exchange(m_hoveredIndex, hovered) != hovered) RefreshTooltip();
}

void CTabBar::OnMouseLeave() {
    SetHotCross(kNoTab);
}

void CTabBar::OnLButtonDown(Point point) {
    CTabStrip* closing = GetTab(FindCross(point));
    if (!closing) return SelectTabAt(point);
    closing->GetCloseButton().SetPressed(true);
    Redraw();
}

void CTabBar::OnLButtonUp(Point point) {
    const int index = FindCross(point);
    bool clicked = false;
    if (index != kNoTab && GetTab(index)->GetCloseButton().IsPressed()) {
        CTabCloseButton& cross = GetTab(index)->GetCloseButton();
        cross.OnLButtonUp(point);
        clicked = cross.TakeClick();
    }
    SetHotCross(kNoTab);
    if (!clicked) return;

    const TWeakRef self(this);
    CloseTab(index);
    if (self) Invalidate();
}

void CTabBar::OnRButtonDown(Point point) {
    const TWeakRef self(this);
    SetFocus();
    SelectTabAt(point);
    if (self) ShowContextMenu(point);
}

}  // namespace vx
