/*
 * Translates between the viewport's scroll offset and a rectangle on the thumbnail, by way of the
 * thumbnail's scale and the zoom.
 */
#include "filterdlg/preview/NavigatorGeometry.h"

#include <algorithm>
#include <cmath>

namespace vx {

CNavigatorGeometry::CNavigatorGeometry(Size client, const CViewport& viewport)
    : m_viewport(viewport), m_fit(FitThumbnail(client, viewport.GetPictureSize())) {}

Rect CNavigatorGeometry::GetViewRect() const {
    const auto reduce = [&](int length) {
        // At scale 0.1 and zoom 200, 400 view pixels become 20 on the thumbnail.
        return static_cast<float>(length) * m_fit.scale * 100 / m_viewport.GetZoom();
    };
    const Point offset = m_viewport.GetScrollOffset();
    const Rect half = m_viewport.GetFirstHalfRect();
    // A positive offset, with the picture starting inside the view, counts as 0.
    const Point corner{std::max(static_cast<int>(reduce(-offset.x)), 0),
                       std::max(static_cast<int>(reduce(-offset.y)), 0)};
    const Size size{static_cast<int>(std::ceil(reduce(half.Width()))),
                    static_cast<int>(std::ceil(reduce(half.Height())))};
    return Intersection(Rect::At(m_fit.rect.TopLeft() + corner, size), m_fit.rect);
}

// The inverse of reduce: a corner 20 pixels right of the thumbnail's edge gives -400 in that
// example.
Point CNavigatorGeometry::GetScrollOffsetFor(Point corner) const {
    const auto enlarge = [&](int length) {
        return static_cast<int>(m_viewport.GetZoom() * static_cast<float>(length) / (m_fit.scale * 100));
    };
    return {enlarge(m_fit.rect.left - corner.x), enlarge(m_fit.rect.top - corner.y)};
}

}  // namespace vx
