/*
 * Keeps a main value beside per-key maps of overrides and lists. Reads try the key's own entry and
 * fall back to the main key's, so only differing keys need storing.
 */
#include "model/ValueData.h"

#include "model/Value.h"

namespace vx {

void CValueData::SetValue(int value) {
    // With key 2 current, 7 is stored there and as the main value, which keys without an entry
    // read.
    SetKeyValue(m_currentKey, value);
    m_mainValue = value;
}

int CValueData::GetKeyValue(int key) const {
    const auto found = m_keyValues.find(key);
    return found == m_keyValues.end() ? m_mainValue : found->second;
}

void CValueData::SetKeyValue(int key, int value) {
    (key == kMainKey ? m_mainValue : m_keyValues[key]) = value;
}

std::map<int, int> CValueData::GetValueMap() const {
    std::map<int, int> entries = m_keyValues;
    entries[kMainKey] = m_mainValue;
    return entries;
}

void CValueData::KeepOnlyMainValue() {
    m_keyValues.clear();
    m_currentKey = kMainKey;
}

std::span<const int> CValueData::GetList() const {
    // The span views the stored vector, so AddToList can invalidate it.
    for (const int key : {m_currentKey, kMainKey}) {
        if (const auto found = m_lists.find(key); found != m_lists.end()) return found->second;
    }
    return {};
}

void CValueData::AddToList(int item) {
    m_lists[m_currentKey].push_back(item);
}

int CValueData::GetScaledValue(const CValue& definition, bool isHue, int key) const {
    // The hue slider starts a little before red, which is 0 on the engine's circle.
    constexpr int kHueOffset = 4608;
    constexpr int kWrap = 65535;

    int scaled = definition.GetScale() * definition.GetStep() * GetKeyValue(key) / 100;
    if (isHue) scaled -= kHueOffset;
    // A hue of 0 gives -4608 and wraps to 60927.
    return scaled < 0 ? scaled + kWrap : scaled;
}

bool CValueData::IsEqual(const CValueData& other) const {
    // Compares what is stored: an override equal to the main value still differs from no override.
    return m_mainValue == other.m_mainValue && m_currentKey == other.m_currentKey &&
           m_keyValues == other.m_keyValues && m_lists == other.m_lists;
}

}  // namespace vx
