/*
 * Keeps undo steps that each hold a snapshot of the values, so that going to a step assigns from
 * its snapshot instead of replaying changes. The index marks the current step, with the base
 * values before the first one. A new step cuts off those after the index, and joins the current
 * one if it follows closely.
 */
#include "model/History.h"

#include <algorithm>

namespace vx {
namespace {

constexpr std::int64_t kMergeWindowMs = 500;

// A value that changes again keeps the old value of its first change.
void Merge(CHistoryEntry& step, CHistoryEntry later) {
    for (CHistoryValueData& change : later.changes) {
        const auto earlier = std::ranges::find(step.changes, change.GetId(), &CHistoryValueData::GetId);
        if (earlier == step.changes.end()) {
            step.changes.push_back(std::move(change));
        } else {
            earlier->Assign(change);
        }
    }
    step.snapshot = std::move(later.snapshot);
    // The window restarts with each merge: changes at 0, 400 and 800 ms end up in one step.
    step.timeMs = later.timeMs;
}

bool FollowsClosely(const CHistoryEntry& step, const CHistoryEntry& later) {
    const std::int64_t ageMs = later.timeMs - step.timeMs;  // negative after the clock was set back
    return 0 <= ageMs && ageMs <= kMergeWindowMs;
}

}  // namespace

CHistoryValueData::CHistoryValueData(const CValueData& newValue, int oldValue, const CValueList& definitions)
    : CValueData(newValue), m_oldValue(oldValue) {
    const CValue* definition = definitions.FindValue(GetId());
    if (!definition) return;
    m_label = definition->GetLabel();
    if (const CValue* group = definitions.FindValue(definition->GetGroup())) m_groupLabel = group->GetLabel();
}

void CHistory::AddEntry(CHistoryEntry entry) {
    // Comes before the merge, so that back() is the current step and not one that was undone.
    m_entries.erase(m_entries.begin() + (m_index + 1), m_entries.end());
    entry.timeMs = m_clock();
    if (!m_entries.empty() && FollowsClosely(m_entries.back(), entry)) {
        Merge(m_entries.back(), std::move(entry));
    } else {
        m_entries.push_back(std::move(entry));
        ++m_index;
    }
}

bool CHistory::GoTo(int index, CValueList& live) {
    if (index < kBaseIndex || index >= std::ssize(m_entries) || index == m_index) return false;
    const CValueDataList& source =
        index == kBaseIndex ? m_baseValues : m_entries[static_cast<std::size_t>(index)].snapshot;
    for (CValue& value : live) {
        const CValueData* stored = source.FindValue(value.GetId());
        // Values without the Undo feature, or absent from the snapshot, keep their live state.
        if (stored && value.HasFeature(ValueFeature::Undo)) value.Assign(*stored);
    }
    m_index = index;
    return true;
}

void CHistory::PropagateValue(const CValueData& value) {
    // Goes into every snapshot and the base, so that no later move through the history brings back
    // an older value.
    for (CHistoryEntry& entry : m_entries) entry.snapshot.Put(value);
    m_baseValues.Put(value);
}

void CHistory::AssignSteps(const CHistory& other) {
    // Copied first: running out of memory must not leave the index beyond the steps.
    m_entries = std::vector(other.m_entries);
    m_index = other.m_index;
}

}  // namespace vx
