#pragma once

#include <string_view>

#include "toolkit/core/GenericControl.h"
#include "toolkit/draw/ThemeBitmap.h"

namespace vx {

// A picture, or a plain patch of background. The caption shows only as its tooltip.
class CStaticBox : public CGenericControl {
public:
    explicit CStaticBox(CGenericControl* parent, std::wstring_view caption = {},
                        ThemeBitmap image = ThemeBitmap::None);

    const ControlWindowClass* GetWindowClass() const override { return &kButtonWindowClass; }
    bool AcceptsMouse() const override { return true; }
    void OnPaint(ControlDraw& dc) override;

private:
    ThemeBitmap m_image;
};

}  // namespace vx
