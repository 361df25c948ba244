#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Value.h"

namespace vx {

// Values in the order they were added, found by id. A pointer to one stays valid until the list grows or is
// assigned to.
template <typename Value>
class TValueList {
public:
    void Add(Value value) { m_values.push_back(std::move(value)); }

    // Null when there is none.
    const Value* FindValue(FourCCId id) const {
        const auto found = std::ranges::find(m_values, id, &Value::GetId);
        return found == m_values.end() ? nullptr : &*found;
    }
    Value* FindValue(FourCCId id) { return const_cast<Value*>(std::as_const(*this).FindValue(id)); }

    // `missing` when the list lacks the id.
    int GetValue(FourCCId id, int missing = 0) const {
        const Value* value = FindValue(id);
        return value ? value->GetValue() : missing;
    }
    template <typename Enum>
    Enum GetValueAs(FourCCId id) const {
        return static_cast<Enum>(GetValue(id));
    }
    bool IsOn(FourCCId id) const { return GetValue(id) != 0; }

    // Takes an int, a bool or an enumerator. Does nothing when the list lacks the id.
    template <typename Number>
    void SetValue(FourCCId id, Number number) {
        if (Value* value = FindValue(id)) value->SetValue(static_cast<int>(number));
    }

    bool empty() const { return m_values.empty(); }
    std::size_t size() const { return m_values.size(); }
    auto begin() { return m_values.begin(); }
    auto end() { return m_values.end(); }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

protected:
    std::vector<Value> m_values;
};

class CValueDataList;

// Definitions with their live values: the parameters of a run, or the preferences.
class CValueList : public TValueList<CValue> {
public:
    // A definition that `values` lacks keeps its value; a value without a definition is ignored.
    void AssignValuesById(const CValueDataList& values);

    // As the definition shows it; the bare number when there is none.
    std::wstring FormatValueText(FourCCId id, int value) const;

    // Appends the element of every value.
    void Save(std::wstring& out) const;
    // Values that the text lacks stay. True when it held any.
    bool Load(std::wstring_view text);
};

// Values without their definitions: a preset, a preview tab, a history step, what a tile job works with.
class CValueDataList : public TValueList<CValueData> {
public:
    CValueDataList() = default;
    // A snapshot of the live values.
    explicit CValueDataList(const CValueList& definitions) { AssignFromDefinitions(definitions); }

    void AssignFromDefinitions(const CValueList& definitions);
    // Replaces the value with the same id, or appends it.
    void Put(const CValueData& value);

    // Appends the element of every value but those whose definition lacks the feature.
    void Save(std::wstring& out, const CValueList& definitions, ValueFeature feature) const;
    // Appends the values of the text that have a definition, in the definitions' order. True when there
    // were any.
    bool Load(std::wstring_view text, const CValueList& definitions);
};

// The values of `after` that differ from theirs in `before`, in the order of `before`. An id that only one
// of the lists has is no change.
CValueDataList CollectChangedValues(const CValueDataList& before, const CValueDataList& after);

}  // namespace vx
