#pragma once

#include "toolkit/core/GenericContainer.h"

namespace vx {

class CImageView;

// The strip under the preview, 250 x 21: "-", the zoom slider, "+" and the zoom drop-down. It links itself
// with the view, which must outlive it.
class CImageViewZoom : public CGenericContainer {
public:
    CImageViewZoom(CGenericControl* parent, CImageView& view);

    void SetRect(const Rect& rect) override;

private:
    CGenericControl& m_slider;
    CGenericControl& m_zoomIn;
    CGenericControl& m_zoomOut;
    CGenericControl& m_combo;
};

}  // namespace vx
