#pragma once

#include "imaging/skin/Hsl.h"
#include "platform/Geometry.h"

namespace vx {

class CImageDataProvider;
class ControlDraw;

// Lets a control paint a field of colours the way the picture is painted: by the host, with the document's
// colour management, so that a colour looks the same in both places.
class CGenericHSLColorBed {
protected:
    // The provider must outlive the bed.
    explicit CGenericHSLColorBed(CImageDataProvider& provider) : m_provider(provider) {}
    ~CGenericHSLColorBed() = default;

    void Render(ControlDraw& dc, const Rect& field) const;

    // `point` counts from the field's top-left corner.
    virtual Hsl GetColorAt(Size field, Point point) const = 0;

private:
    CImageDataProvider& m_provider;
};

}  // namespace vx
