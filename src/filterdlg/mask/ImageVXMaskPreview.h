#pragma once

#include "filterdlg/PictureThumbnail.h"
#include "model/ValueList.h"

namespace vx {

class CImageFilter;

// A thumbnail of the picture in which all that does not count as skin is white. It is filtered on the host's
// thread, by the first paint after its values have changed.
class CImageVXMaskPreview final : public CPictureThumbnail {
public:
    // The provider and the filter must outlive the control.
    CImageVXMaskPreview(CGenericControl* parent, CImageDataProvider& provider, CImageFilter& filter);

    // Shows the mask of these values, at once when it is visible. Until the first call it shows the picture.
    void SetParameters(CValueDataList values);

    void OnPaint(ControlDraw& dc) override;

private:
    void RenderMask();

    CImageFilter& m_filter;
    CValueDataList m_values;
};

}  // namespace vx
