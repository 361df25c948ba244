#pragma once

#include "toolkit/core/GenericControl.h"

namespace vx {

// A left-aligned text, 18 pixels high unless told otherwise. It takes no input.
class CFilterLabel : public CGenericControl {
public:
    explicit CFilterLabel(CGenericControl* parent, std::wstring_view caption = {});

    // Wrapped text, the default, starts at the top; a single line is centred vertically.
    CFilterLabel& SetSingleLine() {
        m_wordWrap = false;
        return *this;
    }

    // Redraws at once.
    void SetCaption(std::wstring_view caption) override;
    const ControlWindowClass* GetWindowClass() const override { return &kButtonWindowClass; }
    void OnPaint(ControlDraw& dc) override;

private:
    bool m_wordWrap = true;
};

}  // namespace vx
