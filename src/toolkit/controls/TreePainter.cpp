#include "toolkit/controls/TreePainter.h"

#include <algorithm>

#include "toolkit/controls/TreeControl.h"
#include "toolkit/draw/Triangle.h"

namespace vx {
namespace {

constexpr FontStyle kCaptionFont = FontStyle::Bold;
constexpr FontStyle kSecondTextFont = FontStyle::Small;
constexpr int kSecondTextPadding = 4;
constexpr float kHoverShade = 0.3f;

}  // namespace

Size MeasureTreeItem(const CTreeControl& tree, const TreeItem& item, ControlDraw& dc,
                     std::optional<int> maxWidth) {
    if (item.drawer) return item.drawer->MeasureItem(tree, item, dc, maxWidth);

    const int captionWidth = dc.MeasureStyledText(item.caption, kCaptionFont).width;
    if (item.secondText.empty()) return {captionWidth, kTreeLineHeight};
    const Size second = dc.MeasureStyledText(item.secondText, kSecondTextFont, maxWidth);
    return {std::max(captionWidth, second.width), kTreeLineHeight + second.height + kSecondTextPadding};
}

CTreePainter::CTreePainter(const CTreeControl& tree, ControlDraw& dc, const Rect& visible)
    : m_tree(tree), m_dc(dc), m_visible(visible), m_background(tree.GetBackgroundColor(dc)) {}

void CTreePainter::Paint(const CTreeLayout& layout, const TreeItem* hover) {
    m_dc.FillRect(ToClient(m_visible), m_background);
    for (const TreeRow& header : layout.GetGroupHeaders()) PaintGroupHeader(header);
    for (const TreeRow& row : layout.GetRows()) {
        if (Intersection(row.rect, m_visible).IsEmpty()) continue;
        if (m_tree.GetMode() == TreeMode::Grid)
            PaintCell(row, row.item == hover);
        else
            PaintLine(row, row.item == hover);
    }
    for (CTreeItemDrawer* drawer : m_usedDrawers) drawer->Flush();
}

void CTreePainter::PaintLine(const TreeRow& row, bool hovered) {
    const TreeItem& item = *row.item;
    const Rect rect = ToClient(row.rect);
    if (item.header && row.rect.top > 0) PaintSeparator(rect.top);
    PaintHighlight(item, {0, rect.top, m_visible.Width(), rect.bottom}, hovered);
    PaintItem(item, {rect.left + row.TextLeft(), rect.top, rect.right - kTreeTextRightMargin, rect.bottom});
    if (item.HasChildren()) {
        DrawExpander(m_dc, ToClient(row.ExpanderRect()), item.IsExpanded(),
                     GetColors(&item == m_tree.GetSelection()).text);
    }
}

// It stays in view however far the strips are scrolled sideways.
void CTreePainter::PaintGroupHeader(const TreeRow& header) {
    const Rect rect = ToClient(header.rect);
    const TreeItemColors colors = GetColors(false);
    if (header.rect.top > 0) PaintSeparator(rect.top);
    DrawExpander(m_dc, {0, rect.top, kTreeLevelIndent, rect.bottom}, header.item->IsExpanded(), colors.text);
    PaintCaption(*header.item, {kTreeTextLeft, rect.top, m_visible.Width(), rect.bottom}, colors, true);
}

void CTreePainter::PaintCell(const TreeRow& cell, bool hovered) {
    PaintHighlight(*cell.item, ToClient(cell.rect), hovered);
    PaintItem(*cell.item, ToClient(cell.rect));
}

void CTreePainter::PaintSeparator(int y) {
    m_dc.DrawLine({0, y}, {m_visible.Width(), y}, Darken(m_background));
    m_dc.DrawLine({0, y + 1}, {m_visible.Width(), y + 1}, Lighten(m_background));
}

void CTreePainter::PaintHighlight(const TreeItem& item, const Rect& rect, bool hovered) {
    if (&item == m_tree.GetSelection())
        m_dc.FillRect(rect, Darken(Darken(Darken(Darken(m_background)))));
    else if (hovered)
        m_dc.FillRect(rect, Blend(Darken(m_background), m_background, kHoverShade));
}

void CTreePainter::PaintItem(const TreeItem& item, const Rect& rect) {
    const TreeItemColors colors = GetColors(&item == m_tree.GetSelection());
    if (item.drawer) {
        if (std::ranges::count(m_usedDrawers, item.drawer) == 0) m_usedDrawers.push_back(item.drawer);
        item.drawer->DrawItem(m_tree, item, m_dc, rect, colors);
        return;
    }
    const int captionBottom = rect.top + kTreeLineHeight;
    PaintCaption(item, {rect.left, rect.top, rect.right, captionBottom}, colors, item.header);
    if (!item.secondText.empty()) {
        m_dc.DrawText(item.secondText, {rect.left, captionBottom, rect.right, rect.bottom},
                      {.font = kSecondTextFont, .color = colors.secondText, .wrap = true});
    }
}

void CTreePainter::PaintCaption(const TreeItem& item, const Rect& rect, const TreeItemColors& colors,
                                bool shadow) {
    TextStyle style = {.font = kCaptionFont, .color = colors.text};
    if (shadow && m_tree.IsEnabled()) style.shadow = colors.shadow;
    m_dc.DrawText(item.caption, rect, style);
}

TreeItemColors CTreePainter::GetColors(bool selected) const {
    const Color ink = m_dc.GetDefaultColor();
    const Color paper = m_dc.GetFieldColor();
    if (!m_tree.IsEnabled()) return {Darken(ink), Darken(ink), Lighten(Darken(ink))};
    return selected ? TreeItemColors{paper, ink, Lighten(paper)} : TreeItemColors{ink, paper, Lighten(ink)};
}

}  // namespace vx
