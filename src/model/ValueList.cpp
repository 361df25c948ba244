/*
 * Moves values between lists of definitions, lists of bare data and document text, matching them
 * by id. The serializer handles each element; the lists decide which values take part and in what
 * order.
 */
#include "model/ValueList.h"

#include "model/ValueSerializer.h"

namespace vx {

void CValueList::AssignValuesById(const CValueDataList& values) {
    for (CValue& definition : m_values) {
        if (const CValueData* value = values.FindValue(definition.GetId())) definition.Assign(*value);
    }
}

std::wstring CValueList::FormatValueText(FourCCId id, int value) const {
    const CValue* definition = FindValue(id);
    return definition ? definition->FormatValueText(value) : std::to_wstring(value);
}

void CValueList::Save(std::wstring& out) const {
    for (const CValue& value : m_values) CValueSerializer::Write(value, out);
}

bool CValueList::Load(std::wstring_view text) {
    bool foundAny = false;
    // The |= does not short-circuit, so Read runs for every value even after one is found.
    for (CValue& value : m_values) foundAny |= CValueSerializer::Read(text, value);
    return foundAny;
}

void CValueDataList::AssignFromDefinitions(const CValueList& definitions) {
    // Each CValue is sliced to its CValueData base, which leaves the definition behind.
    m_values.assign(definitions.begin(), definitions.end());
}

void CValueDataList::Put(const CValueData& value) {
    if (CValueData* existing = FindValue(value.GetId())) {
        *existing = value;
    } else {
        Add(value);
    }
}

void CValueDataList::Save(std::wstring& out, const CValueList& definitions, ValueFeature feature) const {
    for (const CValueData& value : m_values) {
        const CValue* definition = definitions.FindValue(value.GetId());
        // A value without a definition has no feature to test and is written.
        if (!definition || definition->HasFeature(feature)) CValueSerializer::Write(value, out);
    }
}

bool CValueDataList::Load(std::wstring_view text, const CValueList& definitions) {
    const std::size_t sizeBefore = size();
    // The loop takes a copy, so Read changes that and not the live definition.
    for (CValue value : definitions) {
        if (CValueSerializer::Read(text, value)) Add(value);
    }
    return size() > sizeBefore;
}

CValueDataList CollectChangedValues(const CValueDataList& before, const CValueDataList& after) {
    CValueDataList changed;
    for (const CValueData& oldValue : before) {
        const CValueData* newValue = after.FindValue(oldValue.GetId());
        // Copies the whole new value, even if only its current key or a list differs.
        if (newValue && !newValue->IsEqual(oldValue)) changed.Add(*newValue);
    }
    return changed;
}

}  // namespace vx
