#include "filterdlg/preview/NavigatorGeometry.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

constexpr int kFrameAllowance = 4;

float ChooseScale(Size client, Size picture) {
    const bool wide = picture.width > picture.height;
    const int side = wide ? picture.width : picture.height;
    const int room = std::max((wide ? client.width : client.height) - kFrameAllowance, 1);
    return 1 / static_cast<float>(std::max((side + room - 1) / room, 1));
}

Rect Center(Size client, Size picture, float scale) {
    const float width = static_cast<float>(picture.width) * scale;
    const float height = static_cast<float>(picture.height) * scale;
    return Rect::At({static_cast<int>((static_cast<float>(client.width) - width) / 2),
                     static_cast<int>((static_cast<float>(client.height) - height) / 2)},
                    {static_cast<int>(width), static_cast<int>(height)});
}

}  // namespace

CNavigatorGeometry::CNavigatorGeometry(Size client, const CViewport& viewport)
    : m_viewport(viewport),
      m_scale(ChooseScale(client, viewport.GetPictureSize())),
      m_thumbnail(Center(client, viewport.GetPictureSize(), m_scale)) {}

Rect CNavigatorGeometry::GetViewRect() const {
    const auto reduce = [&](int length) {
        return static_cast<float>(length) * m_scale * 100 / m_viewport.GetZoom();
    };
    const Point offset = m_viewport.GetScrollOffset();
    const Rect half = m_viewport.GetFirstHalfRect();
    const Point corner{std::max(static_cast<int>(reduce(-offset.x)), 0),
                       std::max(static_cast<int>(reduce(-offset.y)), 0)};
    const Size size{static_cast<int>(std::ceil(reduce(half.Width()))),
                    static_cast<int>(std::ceil(reduce(half.Height())))};
    return Intersection(Rect::At(m_thumbnail.TopLeft() + corner, size), m_thumbnail);
}

Point CNavigatorGeometry::GetScrollOffsetFor(Point corner) const {
    const auto enlarge = [&](int length) {
        return static_cast<int>(m_viewport.GetZoom() * static_cast<float>(length) / (m_scale * 100));
    };
    return {enlarge(m_thumbnail.left - corner.x), enlarge(m_thumbnail.top - corner.y)};
}

}  // namespace vx
