/*
 * Passes reads and writes on to the bound parameter, or else to the plain integer with the
 * holder's own limits. Nothing is cached, so a change made elsewhere is seen at the next read.
 */
#include "toolkit/controls/ValueHolder.h"

#include "model/Value.h"

namespace vx {

int CValueHolder::GetValue() const {
    if (m_parameter) return m_parameter->GetValue();
    return m_integer ? *m_integer : 0;
}

void CValueHolder::SetValue(int value) {
    if (m_parameter)
        m_parameter->SetValue(value);
    else if (m_integer)
        *m_integer = value;
}

int CValueHolder::GetMinimum() const {
    return m_parameter ? m_parameter->GetMin() : m_ownMinimum;
}

int CValueHolder::GetMaximum() const {
    return m_parameter ? m_parameter->GetMax() : m_ownMaximum;
}

void CValueHolder::SetOwnRange(int minimum, int maximum) {
    m_ownMinimum = minimum;
    m_ownMaximum = maximum;
}

std::wstring CValueHolder::GetRangeTooltipText() const {
    if (!m_parameter) return {};
    std::wstring name(m_parameter->GetLongName());
    const bool percent = IsPercent(m_format);
    // A maximum of 1 marks a switch, unless the format is a percentage.
    if (!percent && GetMaximum() == 1) return name;
    const auto limit = [&](int value) {
        // Limits are shown in steps: a maximum of 20 with a step of 5 reads 100.
        return std::to_wstring(value * m_parameter->GetStep()) + (percent ? L"%" : L"");
    };
    return name + L" (" + limit(GetMinimum()) + L"..." + limit(GetMaximum()) + L")";
}

}  // namespace vx
