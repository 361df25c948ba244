/*
 * Measures and paints list entries as a block of text lines, with a thumbnail to the left when
 * there is a renderer and the provider has values for the entry. Measuring and drawing share the
 * same line heights and the same space for the cell, so what is drawn fits the row that was
 * measured. Drawing requests the thumbnails, and Flush passes the end of the paint on to the
 * renderer, which then starts those that were missing.
 */
#include "filterdlg/lists/ThumbnailItemDrawer.h"

#include <algorithm>

#include "model/Texts.h"
#include "toolkit/controls/TreeControl.h"

namespace vx {
namespace {

constexpr int kCellMargin = 4;  // left of the cell, above and below it
constexpr int kLinePadding = 4;

Size MeasureLine(ControlDraw& dc, const ListLine& line, std::optional<int> maxWidth) {
    // A heading does not wrap, so the width limit is ignored and its height is fixed.
    if (line.heading) return {dc.MeasureStyledText(line.text, FontStyle::Bold).width, kTreeLineHeight};
    const Size size = dc.MeasureStyledText(line.text, FontStyle::Small, maxWidth);
    return {size.width, size.height + kLinePadding};
}

Size MeasureLines(ControlDraw& dc, const std::vector<ListLine>& lines, std::optional<int> maxWidth) {
    Size block;
    for (const ListLine& line : lines) {
        const Size size = MeasureLine(dc, line, maxWidth);
        block = {std::max(block.width, size.width), block.height + size.height};
    }
    return block;
}

// Centred vertically.
void DrawLines(ControlDraw& dc, const std::vector<ListLine>& lines, const Rect& rect,
               const TreeItemColors& colors, bool shadow) {
    TextStyle heading{.font = FontStyle::Bold, .color = colors.text};
    if (shadow) heading.shadow = colors.shadow;
    const TextStyle detail{.font = FontStyle::Small, .color = colors.secondText, .wrap = true};

    // Measured with the width it is drawn in, since wrapping decides the height. A block of 44 in
    // a row of 128 starts (128 - 44) / 2 = 42 below the top.
    int top = rect.top + (rect.Height() - MeasureLines(dc, lines, rect.Width()).height) / 2;
    for (const ListLine& line : lines) {
        const int bottom = top + MeasureLine(dc, line, rect.Width()).height;
        dc.DrawText(line.text, {rect.left, top, rect.right, bottom}, line.heading ? heading : detail);
        top = bottom;
    }
}

}  // namespace

const CValueDataList* CThumbnailDropDownItemDrawer::GetThumbnailValues(const TreeItem& item) const {
    // Without a renderer the answer is null for every entry, which turns both measuring and
    // drawing to text alone.
    return m_renderer ? m_provider.GetItemParameters(item) : nullptr;
}

Size CThumbnailDropDownItemDrawer::MeasureItem(const CTreeControl&, const TreeItem& item, ControlDraw& dc,
                                               std::optional<int> maxWidth) {
    const std::vector<ListLine> lines = m_provider.GetItemLines(item);
    if (!GetThumbnailValues(item)) return MeasureLines(dc, lines, maxWidth);

    const int cell = m_renderer->GetCellSize();
    // The text gets what the thumbnail leaves: of 370 with a cell of 120, 370 - 120 - 12 = 238.
    // The limit stops at 0 in a very narrow list, and no limit stays no limit.
    if (maxWidth) maxWidth = std::max(*maxWidth - cell - kThumbnailGap, 0);
    const Size text = MeasureLines(dc, lines, maxWidth);
    // The taller of text and cell decides the height; a cell of 120 needs at least 120 + 2 * 4 =
    // 128.
    return {cell + kThumbnailGap + text.width, std::max(text.height, cell + 2 * kCellMargin)};
}

void CThumbnailDropDownItemDrawer::DrawItem(const CTreeControl& tree, const TreeItem& item, ControlDraw& dc,
                                            const Rect& rect, const TreeItemColors& colors) {
    Rect textRect = rect;
    if (const CValueDataList* values = GetThumbnailValues(item)) {
        // Null while the thumbnail is being made; DrawCell then shows a placeholder of the same
        // size, so the text does not move when the image arrives.
        DrawCell(dc, rect, m_renderer->Request(static_cast<int>(item.value), *values));
        textRect.left += m_renderer->GetCellSize() + kThumbnailGap;
    }
    DrawLines(dc, m_provider.GetItemLines(item), textRect, colors, item.header && tree.IsEnabled());
}

void CThumbnailDropDownItemDrawer::DrawCell(ControlDraw& dc, const Rect& row,
                                            CMultiFilterImage* image) const {
    const int side = m_renderer->GetCellSize();
    const Rect cell = Rect::At({row.left + kCellMargin, row.top + (row.Height() - side) / 2}, {side, side});
    // The frame lies 2 outside the cell and the background 1, so neither is covered by the image
    // and both stay within the margin of 4.
    const Rect frame = cell.Inflated(2, 2);
    dc.FillRect(cell.Inflated(1, 1), dc.GetThumbnailBackgroundColor());
    dc.DrawFrame(frame, dc.GetBlackColor());
    if (image) return m_renderer->DrawThumbnail(dc, *image, cell.TopLeft());
    dc.DrawText(text::kThumbnailPending, frame,
                {.font = FontStyle::Small,
                 .color = dc.GetFieldColor(),
                 .align = TextAlign::Center,
                 .shadow = dc.GetBlackColor()});
}

void CThumbnailDropDownItemDrawer::Flush() {
    if (m_renderer) m_renderer->Flush();
}

}  // namespace vx
