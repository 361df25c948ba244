#include "toolkit/params/FilterParamGroup.h"

#include <algorithm>

#include "model/Preferences.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/draw/Triangle.h"

namespace vx {
namespace {

constexpr int kClickDelayMs = 200;
constexpr int kTitleIndent = 10;
constexpr int kLastCollapseIndex = 30;  // the preference is a positive int

// Starts again when the numbered groups go, so that each window counts its own from 0.
constinit int g_nextCollapseIndex = 0;

}  // namespace

CFilterParamGroupCaption::CFilterParamGroupCaption(CFilterParamGroup* group)
    : CGenericContainer(group), m_group(*group) {
    SetAlign(Align::Manual, Align::Manual);
}

CBlankControl& CFilterParamGroupCaption::AddBlank(int width) {
    auto& blank = Add<CBlankControl>();
    blank.SetWidth(width);
    return blank;
}

Color CFilterParamGroupCaption::GetBackgroundColor(const ControlDraw& dc) const {
    return m_group.GetCaptionStyle() == CaptionStyle::Bar ? dc.GetCaptionColor()
                                                          : m_group.GetBackgroundColor(dc);
}

CFilterParamGroup::CFilterParamGroup(CGenericControl* parent, std::wstring_view title)
    : CGenericContainer(parent, title), m_geometry{.titled = !title.empty()} {
    SetMargin(10).SetFontStyle(FontStyle::Bold);
    if (m_geometry.titled) m_captionStrip = &AddChild(std::make_unique<CFilterParamGroupCaption>(this));
}

CFilterParamGroup::~CFilterParamGroup() {
    if (m_collapseBit != 0) g_nextCollapseIndex = 0;
}

CBlankControl& CFilterParamGroup::AddBlank(int extent) {
    auto& blank = Add<CBlankControl>();
    if (m_geometry.direction == Arrangement::LeftToRight || m_geometry.direction == Arrangement::RightToLeft)
        blank.SetWidth(extent);
    else
        blank.SetHeight(extent);
    return blank;
}

void CFilterParamGroup::OnCreate(bool update) {
    ConcealContent();
    CGenericControl::OnCreate(false);
    CGenericContainer::OnCreate(update);
}

// ---- Layout

int CFilterParamGroup::GetCaptionHeight() const {
    return m_geometry.GetCaptionHeight(m_captionStrip && m_captionStrip->GetChildCount() > 0);
}

int CFilterParamGroup::GetLayoutWidth() const {
    if (GetWidth() != 0) return GetWidth();
    if (m_geometry.direction == Arrangement::LeftToRight)
        return MeasureChildren(Arrangement::LeftToRight, m_geometry.spacing) + m_geometry.GetStackOverhead();
    return GetLargestChild(&CGenericControl::GetLayoutWidth) +
           (m_geometry.IsPadded() ? m_geometry.spacing : 0);
}

int CFilterParamGroup::GetLayoutHeight() const {
    if (!m_expanded) return GetCaptionHeight();
    if (GetHeight() != 0) return GetHeight();
    if (m_geometry.direction == Arrangement::TopDown)
        return GetCaptionHeight() + MeasureChildren(Arrangement::TopDown, m_geometry.spacing) +
               m_geometry.GetStackOverhead();
    return std::max(GetCaptionHeight(), GetLargestChild(&CGenericControl::GetLayoutHeight));
}

int CFilterParamGroup::GetLargestChild(int (CGenericControl::*extent)() const) const {
    int largest = 0;
    for (const auto& child : GetChildren())
        largest = std::max(largest, (*child.*extent)() + 2 * child->GetMargin());
    return largest;
}

void CFilterParamGroup::SetRect(const Rect& rect) {
    CGenericContainer::SetRect(rect);
    const int captionHeight = GetCaptionHeight();
    LayoutChildren(m_geometry.GetContentRect(rect, captionHeight), m_geometry.direction, m_geometry.spacing);
    if (!m_captionStrip) return;
    m_captionStrip->SetRect(m_geometry.GetCaptionStripRect(rect, captionHeight));
    m_captionStrip->LayoutChildren(m_captionStrip->GetRect(), Arrangement::RightToLeft, m_geometry.spacing);
}

// ---- Enabling

void CFilterParamGroup::EnableContent(bool enabled) {
    if (std::exchange(m_contentEnabled, enabled) == enabled) return;
    EnableChildren(IsEnabled());
    CGenericControl::Invalidate(false);
}

void CFilterParamGroup::EnableChildren(bool enabled) {
    for (int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->Enable(enabled && (m_contentEnabled || GetChild(i) == m_captionStrip));
}

// ---- Collapsing

CFilterParamGroup& CFilterParamGroup::SetCollapsible() {
    if (!std::exchange(m_collapsible, true)) AssignCollapseIndex();
    return *this;
}

void CFilterParamGroup::AssignCollapseIndex() {
    if (g_nextCollapseIndex > kLastCollapseIndex) return;
    m_collapseBit = 1 << g_nextCollapseIndex++;
    if (GetDialog()->GetPreferences().GetValue(pref::kCollapsedGroups) & m_collapseBit) SetExpanded(false);
}

void CFilterParamGroup::OnLButtonUp(Point point) {
    if (!m_geometry.GetExpanderRect(GetClientRect(), GetCaptionHeight()).Contains(point)) return;
    if (m_pendingClick.IsRunning())
        m_pendingClick.Stop();
    else
        m_pendingClick.Start(kClickDelayMs);
    CGenericControl::Invalidate();
}

void CFilterParamGroup::SetExpanded(bool expanded) {
    m_pendingClick.Stop();
    const bool changed = std::exchange(m_expanded, expanded) != expanded;

    CPreferences& preferences = GetDialog()->GetPreferences();
    const int others = preferences.GetValue(pref::kCollapsedGroups) & ~m_collapseBit;
    preferences.SetValue(pref::kCollapsedGroups, expanded ? others : others | m_collapseBit);

    ConcealContent();
    if (changed && HasWindow()) GetDialog()->LayoutContent();
    CGenericControl::Invalidate();
}

void CFilterParamGroup::ConcealContent() {
    for (int i = 0; i < GetChildCount(); ++i)
        if (GetChild(i) != m_captionStrip) GetChild(i)->SetConcealed(!m_expanded);
}

// ---- Painting

Color CFilterParamGroup::GetBackgroundColor(const ControlDraw& dc) const {
    if (m_geometry.style == CaptionStyle::LightBar) return dc.GetButtonLightColor();
    if (m_geometry.style == CaptionStyle::Title) return dc.GetButtonShadeColor();
    const auto* outer = dynamic_cast<const CFilterParamGroup*>(GetParent());
    const bool nested = GetParent() != GetDialog() && !(outer && outer->m_isRoot);
    if (GetParent() && (!m_geometry.captionVisible || (m_geometry.style == CaptionStyle::None && nested)))
        return CGenericContainer::GetBackgroundColor(dc);
    return m_isRoot ? dc.GetDialogBackgroundColor() : dc.GetGroupBackgroundColor();
}

void CFilterParamGroup::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    const Rect client = GetClientRect();
    const Color background = GetBackgroundColor(dc);
    dc.FillRect(client, background);
    if (m_geometry.style == CaptionStyle::LightBar)
        PaintLightBar(dc, client);
    else if (m_geometry.style == CaptionStyle::Title)
        PaintTitle(dc, client, background);
    else if (m_geometry.HasCaptionBar())
        PaintBar(dc, client, background);
    else if (m_geometry.style == CaptionStyle::None)
        dc.DrawFrame(client, dc.GetBlackColor());
}

// The dark outline shows along the right and the bottom only, as a shadow.
void CFilterParamGroup::PaintBar(ControlDraw& dc, const Rect& client, Color background) const {
    const Color color = dc.GetCaptionColor();
    dc.DrawFrame(client, Darken(color));
    const Rect body{client.left, client.top, client.right - 1, client.bottom - 1};
    const Rect bar{body.left, body.top + 1, body.right, body.top + GetCaptionHeight() - (m_expanded ? 0 : 1)};
    dc.FillRect(body, background);
    dc.FillRect({body.left, body.top, body.right, bar.top}, Blend(color, Lighten(color), 0.5f));
    dc.FillRect(bar, color);
    PaintCaption(dc, bar);
}

void CFilterParamGroup::PaintLightBar(ControlDraw& dc, const Rect& client) const {
    const Color surroundings = CGenericContainer::GetBackgroundColor(dc);
    if (m_geometry.HasCaptionBar()) {
        const Rect bar{client.left, client.top, client.right, client.top + GetCaptionHeight()};
        dc.FillRect(bar, surroundings);
        PaintCaption(dc, bar);
    }
    if (m_expanded) dc.DrawBoxFrame(client, IsEnabled(), BoxRelief::Raised, surroundings);
}

void CFilterParamGroup::PaintTitle(ControlDraw& dc, const Rect& client, Color background) const {
    if (!m_geometry.captionVisible) return;
    if (m_geometry.titled) {
        const int bottom = client.top + GetCaptionHeight();
        PaintCaption(dc, {client.left, client.top + 1, client.right, bottom});
        if (m_expanded) dc.DrawFrame({client.left, client.top, client.right, bottom - 1}, Darken(background));
        dc.DrawFrame({client.left, client.top, client.right, bottom}, Lighten(background));
    }
    dc.DrawFrame(client, Darken(Darken(dc.GetRaisedEdgeColor())));
}

void CFilterParamGroup::PaintCaption(ControlDraw& dc, Rect rect) const {
    const bool enabled = IsEnabled() && m_contentEnabled;
    TextStyle style{.font = m_geometry.style == CaptionStyle::Title ? FontStyle::Large : GetFontStyle(),
                    .color = dc.GetInkColor(enabled)};
    if (m_collapsible) {
        // It already shows what a pending click will do.
        const Rect expander = m_geometry.GetExpanderRect(GetClientRect(), GetCaptionHeight());
        DrawExpander(dc, expander, m_expanded != m_pendingClick.IsRunning(), style.color);
        rect.left = expander.right;
    } else {
        rect.left += kTitleIndent;
    }
    if (m_geometry.style == CaptionStyle::LightBar || m_geometry.style == CaptionStyle::Title) {
        rect = rect.Moved({-1, -1});  // with its shadow the text is then centred
        if (enabled) style.shadow = dc.GetTextShadowColor();
    }
    dc.DrawText(GetCaption(), rect, style);
}

}  // namespace vx
