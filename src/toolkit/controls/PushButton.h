#pragma once

#include <functional>
#include <string_view>

#include "toolkit/controls/GenericButton.h"

namespace vx {

// A button with a centred caption.
class CPushButton : public CGenericButton {
public:
    // A click runs `action`, when there is one, in place of sending the command.
    explicit CPushButton(CGenericControl* parent, std::wstring_view caption = {},
                         std::function<void()> action = {});

    // Gives the button a faint focus ring for good, as a dialog's default button has.
    void SetChecked(bool checked) { m_checked = checked; }

    void OnClick(Point point) override;

protected:
    bool HasFocusLook() const override { return HasFocus() || m_checked; }
    Color GetCaptionColor(const ControlDraw& dc) const override;

private:
    std::function<void()> m_action;
    bool m_checked = false;
};

}  // namespace vx
