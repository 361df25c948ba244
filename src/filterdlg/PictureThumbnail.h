#pragma once

#include <optional>

#include "imaging/tiles/Image.h"
#include "toolkit/controls/GenericButton.h"

namespace vx {

// The base of the navigator and the mask preview: a framed box of 220 x 220 with the whole picture in its
// middle, reduced by the smallest whole factor that makes it fit.
class CPictureThumbnail : public CGenericButton {
public:
    // The provider must outlive the control.
    CPictureThumbnail(CGenericControl* parent, CImageDataProvider& provider);

    void SetRect(const Rect& rect) override;

protected:
    // Null before the first layout.
    CImage* GetImage() { return m_image ? &*m_image : nullptr; }
    // Null also for a picture so thin that it is reduced to nothing.
    CImageTile* GetTile();
    // Thumbnail pixels for each pixel of the picture; never 0.
    float GetScale() const { return m_image ? m_image->GetScale() : 1; }
    // Where the picture lies in the client area.
    Rect GetImageRect() const;

    // The background, and on it the tile: its screen bitmap, or for want of one its planes.
    void DrawPicture(ControlDraw& dc, Color background);
    void DrawBorder(ControlDraw& dc);

private:
    void FitImage(Size box);

    CImageDataProvider& m_provider;
    std::optional<CImage> m_image;
};

}  // namespace vx
