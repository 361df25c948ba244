#pragma once

#include "toolkit/controls/GenericButton.h"
#include "toolkit/controls/ValueHolder.h"

namespace vx {

// The base of every control that is bound to one value. It reports changes to its dialog's OnValueChanged.
class CFilterParameterButton : public CGenericButton, public CValueHolder {
public:
    // The tooltip is the parameter's name and range, or else the caption.
    CFilterParameterButton(CGenericControl* parent, std::wstring_view caption, const CValueHolder& binding);

    // Off for a control that speaks through its command alone.
    void SetNotifying(bool notifying) { m_notifying = notifying; }

    // Counts as a change even when the value stays the same.
    void SetValue(int value) override;
    // Reports when the value has been set, or has changed, since the last call.
    void OnValueChanged() override;

    bool IsValueControl() const override { return true; }
    // Redraws only for another value than it shows: a dialog may ask all its controls at every step of a
    // drag.
    void UpdateValueControls() override;
    void Invalidate(bool updateNow = true, bool erase = false) override;

private:
    std::optional<int> m_shownValue;
    int m_lastReported = 0;
    bool m_changed = true;
    bool m_notifying = true;
};

}  // namespace vx
