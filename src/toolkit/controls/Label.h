#pragma once

#include <string>
#include <string_view>

#include "toolkit/controls/ControlComponent.h"

namespace vx {

// One line of shadowed text inside a control.
class CLabel : public CControlComponent {
public:
    // Without a text of its own it shows the owner's caption, aligned as the owner asks.
    explicit CLabel(CGenericControl& owner, std::wstring_view text = {})
        : CControlComponent(owner), m_text(text) {}

    void OnPaint(ControlDraw& dc) const;

private:
    std::wstring m_text;
};

}  // namespace vx
