/*
 * Maps between the picture and the view: it lays out one or two halves in the client area and
 * keeps the zoom, in percent, and the scroll offset. Both halves share one offset, measured from a
 * half's top left corner, so they show the same part of the picture. Changes of size, split, zoom
 * or centre all end in SetScrollOffset, which limits the offset to what the first half allows.
 */
#include "filterdlg/preview/Viewport.h"

#include <algorithm>

#include "platform/Rounding.h"

namespace vx {
namespace {

constexpr int kDividerWidth = 4;
constexpr int kBestFitMargin = 5;

Rect NotInsideOut(const Rect& rect) {
    return {rect.left, rect.top, std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

// A picture smaller than the half is centred, whatever the offset; otherwise no gap may open at
// either end. 1000 pixels at 50 % give an extent of 499: a half of 300 allows -199 to 0, and one
// of 600 fixes the offset at 50.
int ClampAxis(int offset, int pictureExtent, float zoom, int halfExtent) {
    const int extent = static_cast<int>(double{zoom} * pictureExtent / 100) - 1;
    if (extent < halfExtent) return (halfExtent - extent) / 2;
    return std::clamp(offset, halfExtent - extent, 0);
}

}  // namespace

CViewport::CViewport(Size picture, float zoomLimit)
    : m_picture(picture), m_zoomLimit(zoomLimit), m_zoom(std::min(kActualSizeZoom, zoomLimit)) {}

void CViewport::SetClientSize(Size size) {
    m_client = size;
    SetScrollOffset(m_offset);
}

void CViewport::SetSplitMode(SplitMode mode) {
    const Point middleBefore = GetFirstHalfRect().Center();
    m_split = mode;
    // The offset moves with the middle of the first half, so the same picture point stays there
    // unless the limits forbid it.
    SetScrollOffset(m_offset + GetFirstHalfRect().Center() - middleBefore);
}

Rect CViewport::GetImageArea() const {
    return NotInsideOut({1, 1, m_client.width - 2, m_client.height - 2});
}

Rect CViewport::GetFirstHalfRect() const {
    Rect half = GetImageArea();
    // An area 800 wide gives two halves of 398 and a gap of 4. With an odd width the first half
    // gets the extra pixel. Without a split both halves are the whole area.
    if (m_split == SplitMode::SideBySide) half.right -= half.Width() / 2 + kDividerWidth / 2;
    if (m_split == SplitMode::TopAndBottom) half.bottom -= half.Height() / 2 + kDividerWidth / 2;
    return NotInsideOut(half);
}

Rect CViewport::GetSecondHalfRect() const {
    Rect half = GetImageArea();
    if (m_split == SplitMode::SideBySide) half.left = GetFirstHalfRect().right + kDividerWidth;
    if (m_split == SplitMode::TopAndBottom) half.top = GetFirstHalfRect().bottom + kDividerWidth;
    return NotInsideOut(half);
}

void CViewport::SetZoom(float zoom, Point fixed) {
    const Rect half = GetFirstHalfRect().Touches(fixed) ? GetFirstHalfRect() : GetSecondHalfRect();
    const Point anchor = fixed - half.TopLeft();
    const double previous = m_zoom;
    m_zoom = std::clamp(zoom, kMinZoom, m_zoomLimit);

    // Scales the distance from the fixed point: from 50 to 100 %, offset -100 about 50 becomes
    // -250, and picture pixel 300 stays under the point.
    const auto rescale = [&](int offset, int about) {
        return static_cast<int>((offset - about) * double{m_zoom} / previous + about);
    };
    SetScrollOffset({rescale(m_offset.x, anchor.x), rescale(m_offset.y, anchor.y)});
}

void CViewport::SetZoom(float zoom) {
    SetZoom(zoom, GetFirstHalfRect().Center());
}

float CViewport::GetBestFitZoom() const {
    const auto fit = [](int room, int extent) {
        return static_cast<float>(room - kBestFitMargin) * 100 / static_cast<float>(std::max(extent, 1));
    };
    const Rect half = GetFirstHalfRect();
    // The tighter direction decides. A half smaller than the margin gives a negative zoom, which
    // the clamp raises to the minimum.
    return std::clamp(std::min(fit(half.Width(), m_picture.width), fit(half.Height(), m_picture.height)),
                      kMinZoom, m_zoomLimit);
}

void CViewport::SetScrollOffset(Point offset) {
    const Rect half = GetFirstHalfRect();
    m_offset = {ClampAxis(offset.x, m_picture.width, m_zoom, half.Width()),
                ClampAxis(offset.y, m_picture.height, m_zoom, half.Height())};
}

void CViewport::CenterOn(Point picturePoint) {
    const auto toView = [&](int length) { return RoundHalfUp(length * double{m_zoom} / 100); };
    const Rect half = GetFirstHalfRect();
    SetScrollOffset({half.Width() / 2 - toView(picturePoint.x), half.Height() / 2 - toView(picturePoint.y)});
}

Point CViewport::ViewToImage(Point point) const {
    // A point in the second half is moved to the same place in the first, since the offset serves
    // both.
    if (const Rect second = GetSecondHalfRect(); second.Touches(point))
        point = point - second.TopLeft() + GetFirstHalfRect().TopLeft();
    const auto toImage = [&](int length) { return RoundHalfUp(length * 100.0 / m_zoom); };
    return {toImage(point.x - m_offset.x), toImage(point.y - m_offset.y)};
}

bool CViewport::Shows(const Rect& rect, float scale) const {
    const Rect half = GetFirstHalfRect();
    // The rectangle is in pixels of an image at `scale`: at zoom 50 and scale 0.5 the factor is 1.
    // A rectangle that only touches the edge does not count as shown.
    const double factor = double{m_zoom} / 100 / scale;
    const auto overlaps = [&](int from, int to, int offset, int extent) {
        return from * factor + offset < extent && to * factor + offset > 0;
    };
    return !half.IsEmpty() && overlaps(rect.left, rect.right, m_offset.x, half.Width()) &&
           overlaps(rect.top, rect.bottom, m_offset.y, half.Height());
}

}  // namespace vx
