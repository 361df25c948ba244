#pragma once

#include "filterdlg/preview/Viewport.h"

namespace vx {

// Where the navigator shows the picture and the viewport's part of it. In the navigator's client
// coordinates; valid until the viewport changes.
class CNavigatorGeometry {
public:
    CNavigatorGeometry(Size client, const CViewport& viewport);

    // One over the smallest whole number that makes the picture fit.
    float GetScale() const { return m_scale; }
    Rect GetThumbnailRect() const { return m_thumbnail; }
    Rect GetViewRect() const;
    // The scroll offset that puts the view rectangle's top-left corner at a point.
    Point GetScrollOffsetFor(Point corner) const;

private:
    const CViewport& m_viewport;
    float m_scale;
    Rect m_thumbnail;
};

}  // namespace vx
