#pragma once

#include <optional>

#include "filterdlg/ThumbnailFit.h"
#include "imaging/tiles/Image.h"
#include "toolkit/controls/GenericButton.h"

namespace vx {

// The base of the navigator and the mask preview: a framed box of 220 x 220 with the whole picture in it.
class CPictureThumbnail : public CGenericButton {
public:
    // The provider must outlive the control.
    CPictureThumbnail(CGenericControl* parent, CImageDataProvider& provider);

    void OnMouseHover(Point) override {}
    void OnMouseEnter() override {}
    void OnMouseLeave() override {}

protected:
    // At the scale that suits the present size. It has no tiles when the picture is reduced to nothing.
    CImage& GetImage();
    // The tiles are drawn afresh by the next paint.
    void DropBitmaps();

    // The background, and on it each tile: its screen bitmap, or for want of one its planes.
    void DrawPicture(ControlDraw& dc, Color background);
    void DrawBorder(ControlDraw& dc);

private:
    ThumbnailFit GetFit() const;

    CImageDataProvider& m_provider;
    std::optional<CImage> m_image;
};

}  // namespace vx
