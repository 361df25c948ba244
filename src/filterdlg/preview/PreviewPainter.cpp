/*
 * Draws the parts of the preview: tiles, picture frame, divider and translucent badges. Positions
 * come from the viewport, and the visible tiles and their bitmap reduction from the renderer, so
 * the choice of picture is left to the caller. Tiles are clipped to their half and everything else
 * to the whole image area; each part sets its own clip, so none relies on what the part before it
 * left behind.
 */
#include "filterdlg/preview/PreviewPainter.h"

#include <optional>

#include "imaging/tiles/ImageDataProvider.h"
#include "model/Texts.h"

namespace vx {
namespace {

constexpr Size kStatusSize{100, 50};
constexpr int kStatusRise = 150;  // of its top above the bottom of the image area
constexpr int kStatusAlpha = 128;
constexpr Size kLabelSize{70, 25};
constexpr int kLabelDrop = 10;

// The size is kept even in a narrower area: a label 70 wide over a half 50 wide starts 10 pixels
// to its left.
Rect CenteredIn(const Rect& area, int top, Size size) {
    return Rect::At({area.left + (area.Width() - size.width) / 2, top}, size);
}

}  // namespace

std::wstring FormatPercent(int percent) {
    return std::to_wstring(percent) + L'%';
}

Rect GetStatusRect(const CViewport& viewport) {
    const Rect area = viewport.GetImageArea();
    return CenteredIn(area, area.bottom - kStatusRise, kStatusSize);
}

Rect CPreviewPainter::DrawTiles(CImage& image, const Rect& half, bool takeResults) {
    m_dc.SetClipRect(half);
    // The viewport's zoom refers to the full-size picture: at zoom 25, a level of scale 0.5 is
    // drawn at 50 percent.
    const float zoom = m_viewport.GetZoom() / image.GetScale();
    const Point origin = half.TopLeft() + m_viewport.GetScrollOffset();
    const auto place = [&](int from, int length) {
        return static_cast<float>(from + length * (zoom / 100.0));
    };

    std::optional<Rect> covered;
    for (CImageTile* tile : m_renderer.GetVisibleTiles(image)) {
        const Rect& padded = tile->GetPaddedRect();
        const TilePlacement placement{place(origin.x, padded.left), place(origin.y, padded.top), zoom,
                                      m_renderer.GetBitmapReduction(image)};
        // Whole pixels, widened by one on each side, so that truncating the fractions cannot make
        // a tile at the edge of `m_only` be skipped.
        const Rect around{static_cast<int>(placement.x) - 1, static_cast<int>(placement.y) - 1,
                          static_cast<int>(place(origin.x, padded.right)) + 1,
                          static_cast<int>(place(origin.y, padded.bottom)) + 1};
        if (m_only && Intersection(*m_only, around).IsEmpty()) continue;
        const Rect drawn =
            image.GetDataProvider().DrawTile(m_dc, *tile, placement, takeResults && tile->HasColor());
        // The union starts from the first tile drawn, not from an empty rectangle.
        covered = Union(covered.value_or(drawn), drawn);
    }
    return covered.value_or(Rect{});
}

void CPreviewPainter::DrawPictureFrame(const Rect& picture, const Rect& half) {
    m_dc.SetClipRect(m_viewport.GetImageArea());
    // Grown by one pixel, the line lies just outside the picture and, at a split, in the gap
    // between the halves.
    m_dc.DrawFrame(Intersection(picture, half).Inflated(1, 1), m_dc.GetDefaultColor());
}

void CPreviewPainter::DrawDivider(Color background) {
    m_dc.SetClipRect(m_viewport.GetImageArea());
    const Rect first = m_viewport.GetFirstHalfRect();
    const bool upright = m_viewport.GetSplitMode() == SplitMode::SideBySide;
    const Point across = upright ? Point{1, 0} : Point{0, 1};
    const Rect line = upright ? Rect{first.right, first.top, first.right + 1, first.bottom}
                              : Rect{first.left, first.bottom, first.right, first.bottom + 1};
    // Of the gap's four pixels the dark line takes the second and the light line the third; the
    // outer two are left for the picture frames.
    m_dc.FillRect(line.Moved(across), Darken(background));
    m_dc.FillRect(line.Moved(across + across), Lighten(background));
}

void CPreviewPainter::DrawStatus(std::wstring_view text) {
    DrawBadge(text, GetStatusRect(m_viewport), kStatusAlpha, FontStyle::Bold);
}

void CPreviewPainter::DrawSplitLabels(int alpha) {
    const auto label = [&](std::wstring_view text, const Rect& half) {
        DrawBadge(text, CenteredIn(half, half.top + kLabelDrop, kLabelSize), alpha, FontStyle::SmallBold);
    };
    label(text::kBefore, m_viewport.GetFirstHalfRect());
    label(text::kAfter, m_viewport.GetSecondHalfRect());
}

void CPreviewPainter::DrawBadge(std::wstring_view text, const Rect& box, int alpha, FontStyle font) {
    m_dc.SetClipRect(m_viewport.GetImageArea());
    m_dc.FillSmoothRect(box, m_dc.GetBlackColor(), alpha);
    m_dc.DrawText(text, box, {.font = font, .color = m_dc.GetFieldColor(), .align = TextAlign::Center});
}

}  // namespace vx
