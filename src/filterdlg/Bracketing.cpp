/*
 * Finds the size that belongs to a bracketing command, plans a series of values around a
 * parameter's present one, and writes a value into a single preview. PlanBracketing starts from
 * the middle of the series and lets GetShift move the present value towards an end where the range
 * is short.
 */
#include "filterdlg/Bracketing.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vx {
namespace {

std::optional<BracketingSize> FindRow(std::span<const BracketingSize> rows, CommandId first, CommandId id) {
    const int index = static_cast<int>(id) - static_cast<int>(first);
    // An id outside this table gives nothing, which lets FindBracketingSize go on to the second
    // table.
    if (index < 0 || index >= std::ssize(rows)) return std::nullopt;
    return rows[index];
}

// By how many places the series moves up from being centred on the value.
int GetShift(const CValue& parameter, int count, int step) {
    // With a range of 0 to 100, a GetStep() of 1, five previews and a step of 10, a value of 95
    // has half a step above it. That rounds up to 1, two are wanted, and the shift is -1. A value
    // of 5 has room above but half a step below, and floor(2.5 - 0.5) shifts by 2.
    const double stepsAbove = 1.0 * parameter.GetStep() * (parameter.GetMax() - parameter.GetValue()) / step;
    const double stepsBelow = 1.0 * parameter.GetStep() * (parameter.GetValue() - parameter.GetMin()) / step;
    const int spareAbove = static_cast<int>(std::ceil(stepsAbove)) - count / 2;
    if (spareAbove <= 0) return spareAbove;
    return std::max(0, static_cast<int>(std::floor(count * 0.5 - stepsBelow)));
}

}  // namespace

std::optional<BracketingSize> FindBracketingSize(CommandId id) {
    if (const auto size = FindRow(kBracketingByPercent, CommandId::FirstBracketByPercent, id)) return size;
    return FindRow(kBracketingBySteps, CommandId::FirstBracketBySteps, id);
}

BracketingSeries PlanBracketing(const CValue& parameter, BracketingSize size) {
    // GetShift divides by the step, so it must not be 0.
    const int step = std::max(size.step, 1);
    BracketingSeries series;
    series.current = std::clamp(size.count / 2 - GetShift(parameter, size.count, step), 0, size.count - 1);
    for (int i = 0; i < size.count; ++i) {
        const int distance = (i - series.current) * step / parameter.GetStep();
        // The outermost value may pass the limit and is clamped: 95 in the example above gives 65,
        // 75, 85, 95 and 100, with the present value at index 3.
        series.values.push_back(parameter.Clamp(parameter.GetValue() + distance));
    }
    return series;
}

void SetPreviewValue(CPreview& preview, const CValueList& definitions, FourCCId id, int value) {
    CValueData* stored = preview.FindValue(id);
    if (!stored || stored->GetValue() == value) return;
    const int oldValue = stored->GetValue();
    // Set before the history entry is made, so that the snapshot is taken from a preview that
    // holds the new value.
    stored->SetValue(value);
    if (definitions.FindValue(id)->HasFeature(ValueFeature::Undo))
        preview.GetHistory().AddEntry({.changes = {{*stored, oldValue, definitions}}, .snapshot = preview});
}

}  // namespace vx
