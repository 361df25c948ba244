#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/ValueList.h"
#include "platform/Clock.h"

namespace vx {

// One changed value of a history step, as the undo list describes it. The CValueData is the new value.
class CHistoryValueData : public CValueData {
public:
    // Takes the two labels from `definitions`.
    CHistoryValueData(const CValueData& newValue, int oldValue, const CValueList& definitions);

    int GetOldValue() const { return m_oldValue; }
    std::wstring_view GetLabel() const { return m_label; }
    // Empty for a value outside any group.
    std::wstring_view GetGroupLabel() const { return m_groupLabel; }

private:
    int m_oldValue;
    std::wstring_view m_label;
    std::wstring_view m_groupLabel;
};

// One undoable step.
struct CHistoryEntry {
    std::vector<CHistoryValueData> changes;  // in the order they were first made
    CValueDataList snapshot;                 // all values after the step
    std::int64_t timeMs = 0;                 // of its last change; set by CHistory::AddEntry
};

// The undo and redo steps of one preview tab.
class CHistory {
public:
    // The index of the state before the first step.
    static constexpr int kBaseIndex = -1;

    void SetClock(Clock clock) { m_clock = std::move(clock); }

    const CValueDataList& GetBaseValues() const { return m_baseValues; }
    void SetBaseValues(CValueDataList values) { m_baseValues = std::move(values); }

    // Oldest first.
    const std::vector<CHistoryEntry>& GetEntries() const { return m_entries; }
    // The step whose snapshot is the current state, or kBaseIndex.
    int GetIndex() const { return m_index; }
    bool CanUndo() const { return m_index != kBaseIndex; }
    bool CanRedo() const { return m_index + 1 < std::ssize(m_entries); }

    // Drops the steps that could be redone. A current step that is at most 500 ms old takes the changes
    // itself, so that one drag of a slider is one step.
    void AddEntry(CHistoryEntry entry);

    // Restores the undoable values of `live`. False when there is no such step, or it is the current one.
    bool GoTo(int index, CValueList& live);

    // Writes a value that is not undoable into every step and into the base values.
    void PropagateValue(const CValueData& value);

    // Takes the steps and the index; the base values stay.
    void AssignSteps(const CHistory& other);

private:
    Clock m_clock = GetCurrentTimeMs;
    CValueDataList m_baseValues;
    std::vector<CHistoryEntry> m_entries;
    int m_index = kBaseIndex;
};

}  // namespace vx
