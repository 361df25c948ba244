/*
 * Keeps two records beside a bound value: m_changed with m_lastReported decides whether the dialog
 * hears of a change, and m_shownValue whether a redraw is due.
 */
#include "toolkit/params/FilterParameterButton.h"

#include "toolkit/core/GenericDialog.h"

namespace vx {

CFilterParameterButton::CFilterParameterButton(CGenericControl* parent, std::wstring_view caption,
                                               const CValueHolder& binding)
    : CGenericButton(parent, caption), CValueHolder(binding) {
    if (const std::wstring range = GetRangeTooltipText(); !range.empty()) SetTooltip(range);
}

void CFilterParameterButton::SetValue(int value) {
    CValueHolder::SetValue(value);
    m_changed = true;
}

void CFilterParameterButton::OnValueChanged() {
    const bool changed = m_changed || GetValue() != m_lastReported;
    m_lastReported = GetValue();
    // Cleared before the dialog is told, so a nested call does not report the same change again.
    m_changed = false;
    // With notifying off, the change is used up all the same.
    if (changed && m_notifying) GetDialog()->OnValueChanged(Urgency::Soon, Controls::Update);
}

void CFilterParameterButton::UpdateValueControls() {
    if (m_shownValue != GetValue()) Update();
}

void CFilterParameterButton::Invalidate(bool updateNow, bool erase) {
    m_shownValue = GetValue();
    CGenericButton::Invalidate(updateNow, erase);
}

}  // namespace vx
