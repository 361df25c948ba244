#pragma once

#include <string>

namespace vx {

class CValue;

// How a control writes its number: with a "+" before positive values, with a "%" after it, or both.
enum class ValueFormat { Plain, Percent, Signed, SignedPercent };

constexpr bool IsPercent(ValueFormat format) {
    return format == ValueFormat::Percent || format == ValueFormat::SignedPercent;
}

constexpr bool IsSigned(ValueFormat format) {
    return format == ValueFormat::Signed || format == ValueFormat::SignedPercent;
}

// Binds a control to the integer that it shows and edits: a parameter, or a plain integer with a range of
// the holder's own. Either must outlive the holder. One that is bound to nothing reads 0 and ignores writes.
class CValueHolder {
public:
    CValueHolder() = default;
    explicit CValueHolder(CValue& parameter, ValueFormat format = ValueFormat::Plain)
        : m_parameter(&parameter), m_format(format) {}
    explicit CValueHolder(int& integer) : m_integer(&integer) {}
    virtual ~CValueHolder() = default;

    // Null unless bound to a parameter.
    CValue* GetValueObject() const { return m_parameter; }
    ValueFormat GetFormat() const { return m_format; }

    int GetValue() const;
    // Neither clamps nor reports.
    virtual void SetValue(int value);
    // Called by a control after the user has changed the value.
    virtual void OnValueChanged() {}

    int GetMinimum() const;
    int GetMaximum() const;
    // The range of a plain integer, 0..0 until set.
    void SetOwnRange(int minimum, int maximum);

    // "Long name (minimum...maximum)"; the name alone for a switch, and empty without a parameter.
    std::wstring GetRangeTooltipText() const;

private:
    CValue* m_parameter = nullptr;
    int* m_integer = nullptr;
    ValueFormat m_format = ValueFormat::Plain;
    int m_ownMinimum = 0;
    int m_ownMaximum = 0;
};

}  // namespace vx
