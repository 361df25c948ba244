/*
 * Answers which features a value's definition grants and turns a number into the text shown for
 * it.
 */
#include "model/Value.h"

#include "model/Texts.h"

namespace vx {
namespace {

std::wstring Quoted(std::wstring_view text) {
    return std::wstring(L"'").append(text).append(L"'");
}

}  // namespace

bool CValue::HasFeature(ValueFeature feature) const {
    // With Undo alone opted out, flags are 0x100000: the low half is 0, so the opt-out bits
    // decide.
    const FeatureFlags granted = m_definition.flags & 0xFFFF;
    return granted != 0 ? (granted & static_cast<FeatureFlags>(feature)) != 0 : !OptsOutOf(feature);
}

std::wstring CValue::FormatValueText(int value) const {
    if (GetKind() == ValueKind::Integer && GetMin() == 0 && GetMax() == 1)
        return Quoted(value != 0 ? text::kOn : text::kOff);
    // An index without an item text falls through to the number.
    if (GetKind() == ValueKind::Enumeration && 0 <= value && value < std::ssize(GetItemTexts()))
        return Quoted(GetItemTexts()[static_cast<std::size_t>(value)]);

    std::wstring number = GetMin() < 0 && value > 0 ? L"+" : L"";
    number += std::to_wstring(value);
    if (IsPercent()) number += L'%';
    return number;
}

}  // namespace vx
