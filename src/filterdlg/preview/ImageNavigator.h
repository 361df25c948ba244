#pragma once

#include <optional>

#include "filterdlg/PictureThumbnail.h"
#include "filterdlg/preview/NavigatorGeometry.h"

namespace vx {

class CImageView;

// A thumbnail of the whole picture, 220 x 220, with a red frame around what the view shows; dragging the
// frame pans the view. It links itself with the view, which must outlive it.
class CImageNavigator : public CPictureThumbnail {
public:
    CImageNavigator(CGenericControl* parent, CImageView& view);

    // Scrolls the view to the middle of the selection, or of the picture. Both must have been laid out.
    void CenterOnView();

    void OnPaint(ControlDraw& dc) override;
    void OnMouseMove(Point point) override;
    void OnLButtonDown(Point point) override;
    void OnLButtonUp(Point point) override;
    bool OnSetCursor(Point point) override;

private:
    CNavigatorGeometry GetGeometry() const;

    CImageView& m_view;
    std::optional<Point> m_grabOffset;  // during a drag: from the frame's top-left corner to the mouse
};

}  // namespace vx
