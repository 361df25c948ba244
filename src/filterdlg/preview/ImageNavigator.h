#pragma once

#include <optional>

#include "filterdlg/preview/NavigatorGeometry.h"
#include "imaging/tiles/Image.h"
#include "toolkit/controls/GenericButton.h"

namespace vx {

class CImageView;

// A thumbnail of the whole picture, 220 x 220, with a red frame around what the view shows; dragging the
// frame pans the view. It links itself with the view, which must outlive it.
class CImageNavigator : public CGenericButton {
public:
    CImageNavigator(CGenericControl* parent, CImageView& view);

    // Scrolls the view to the middle of the selection, or of the picture. Both must have been laid out.
    void CenterOnView();

    void OnPaint(ControlDraw& dc) override;
    void OnMouseHover(Point) override {}
    void OnMouseMove(Point point) override;
    void OnMouseEnter() override {}
    void OnMouseLeave() override {}
    void OnLButtonDown(Point point) override;
    void OnLButtonDblClk(Point point) override { OnLButtonDown(point); }
    void OnLButtonUp(Point point) override;
    bool OnSetCursor(Point point) override;

private:
    CNavigatorGeometry GetGeometry() const;
    // At the scale that suits the present size.
    CImage& GetThumbnail();

    CImageView& m_view;
    std::optional<CImage> m_thumbnail;
    std::optional<Point> m_grabOffset;  // during a drag: from the frame's top-left corner to the mouse
};

}  // namespace vx
