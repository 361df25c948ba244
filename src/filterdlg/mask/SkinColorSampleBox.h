#pragma once

#include <optional>

#include "filterdlg/mask/GenericHSLColorBed.h"
#include "toolkit/controls/StaticBox.h"

namespace vx {

// A swatch of the skin colour under the pointer, 20 x 20 unless told otherwise.
class CSkinColorSampleBox final : public CStaticBox, private CGenericHSLColorBed {
public:
    CSkinColorSampleBox(CGenericControl* parent, CImageDataProvider& provider);

    // Redraws. Without a colour, as at first, the swatch is black.
    void SetColor(std::optional<Hsl> color);

    void OnPaint(ControlDraw& dc) override;

private:
    Hsl GetColorAt(Size, Point) const override { return *m_color; }

    std::optional<Hsl> m_color;
};

}  // namespace vx
