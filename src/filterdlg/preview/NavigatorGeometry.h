#pragma once

#include "filterdlg/ThumbnailFit.h"
#include "filterdlg/preview/Viewport.h"

namespace vx {

// Where the navigator shows the picture and the viewport's part of it. In the navigator's client
// coordinates; valid until the viewport changes.
class CNavigatorGeometry {
public:
    CNavigatorGeometry(Size client, const CViewport& viewport);

    Rect GetThumbnailRect() const { return m_fit.rect; }
    Rect GetViewRect() const;
    // The scroll offset that puts the view rectangle's top-left corner at a point.
    Point GetScrollOffsetFor(Point corner) const;

private:
    const CViewport& m_viewport;
    ThumbnailFit m_fit;
};

}  // namespace vx
