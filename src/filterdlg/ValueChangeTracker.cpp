/*
 * Compares the live values with the copy from the last look and turns the differences into a
 * history step. RecordChanges ends by making the live values the new copy, so a second call
 * without an edit adds no step.
 */
#include "filterdlg/ValueChangeTracker.h"

namespace vx {

void CValueChangeTracker::ShareValues() {
    for (const CValue& value : m_session.GetValueList()) {
        if (value.OptsOutOf(ValueFeature::PerPreview)) {
            for (CPreview& preview : m_session.GetPreviews()) preview.Put(value);
        }
        if (value.OptsOutOf(ValueFeature::Undo)) m_session.GetHistory().PropagateValue(value);
    }
}

bool CValueChangeTracker::RecordChanges() {
    const CValueList& definitions = m_session.GetValueList();
    CValueDataList live(definitions);
    const CValueDataList changed = CollectChangedValues(m_values, live);

    CHistoryEntry step;
    // With no change at all the answer is true, so the preview is still told.
    bool concernsPreview = changed.empty();
    for (const CValueData& value : changed) {
        const CValue& definition = *definitions.FindValue(value.GetId());
        // The old value comes from m_values, which is why that copy is replaced only after the
        // loop.
        if (definition.HasFeature(ValueFeature::Undo))
            step.changes.emplace_back(value, m_values.FindValue(value.GetId())->GetMainValue(), definitions);
        concernsPreview |= definition.HasFeature(ValueFeature::RefreshPreview);
    }
    if (!step.changes.empty()) {
        step.snapshot = live;
        m_session.GetHistory().AddEntry(std::move(step));
    }
    m_values = std::move(live);
    return concernsPreview;
}

}  // namespace vx
