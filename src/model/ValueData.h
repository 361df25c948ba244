#pragma once

#include <map>
#include <span>
#include <vector>

#include "platform/FourCC.h"

namespace vx {

class CValue;

inline constexpr int kMainKey = -1;

// What is stored for one parameter or preference. Nearly everything uses the main value alone, which is
// read, set and copied without allocating. The other keys are the indices of skin-colour masks: a key
// without an entry of its own reads the main key's.
class CValueData {
public:
    CValueData() = default;
    CValueData(FourCCId id, int value) : m_id(id), m_mainValue(value) {}

    FourCCId GetId() const { return m_id; }

    // The key that GetValue, SetValue, GetList and AddToList address.
    int GetCurrentKey() const { return m_currentKey; }
    void SetCurrentKey(int key) { m_currentKey = key; }

    int GetValue() const { return GetKeyValue(m_currentKey); }
    // Also becomes the main value. Does not clamp.
    void SetValue(int value);

    int GetMainValue() const { return m_mainValue; }
    int GetKeyValue(int key) const;
    void SetKeyValue(int key, int value);
    // Every entry, the main one included.
    std::map<int, int> GetValueMap() const;
    // Drops the entries of the other keys and makes the main key current.
    void KeepOnlyMainValue();

    // Lists are copied and compared with the value, but never written to a document.
    std::span<const int> GetList() const;
    void AddToList(int item);

    // In the engine's units: value x scale x step / 100, less 4608 for a hue; a negative result wraps
    // round by 65535.
    int GetScaledValue(const CValue& definition, bool isHue, int key = kMainKey) const;

    // Lets a CValue take another's data and keep its definition.
    void Assign(const CValueData& other) { *this = other; }
    // Compares all but the ids.
    bool IsEqual(const CValueData& other) const;

private:
    FourCCId m_id = 0;
    int m_currentKey = kMainKey;
    int m_mainValue = 0;
    std::map<int, int> m_keyValues;  // never holds kMainKey
    std::map<int, std::vector<int>> m_lists;
};

}  // namespace vx
