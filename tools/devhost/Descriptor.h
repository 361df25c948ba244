#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/FourCC.h"

namespace devhost {

struct Percent {
    double value;

    friend bool operator==(Percent, Percent) = default;
};

// A number without a unit, the 'doub' kind.
struct Float {
    double value;

    friend bool operator==(Float, Float) = default;
};

struct Enumerated {
    vx::FourCCId type;
    vx::FourCCId value;

    friend bool operator==(Enumerated, Enumerated) = default;
};

// A string is raw bytes.
using DescriptorValue = std::variant<std::int32_t, bool, Percent, Enumerated, std::string, Float>;

struct DescriptorEntry {
    vx::FourCCId key;
    DescriptorValue value;

    friend bool operator==(const DescriptorEntry&, const DescriptorEntry&) = default;
};

// What an action records of one filter call, in stored order.
using Descriptor = std::vector<DescriptorEntry>;

// Null when the key is absent.
inline const DescriptorValue* FindValue(const Descriptor& descriptor, vx::FourCCId key) {
    const auto found = std::ranges::find(descriptor, key, &DescriptorEntry::key);
    return found == descriptor.end() ? nullptr : &found->value;
}

// Replaces the key's value where it stands, or appends it.
inline void PutValue(Descriptor& descriptor, vx::FourCCId key, const DescriptorValue& value) {
    const auto found = std::ranges::find(descriptor, key, &DescriptorEntry::key);
    DescriptorEntry& entry = found == descriptor.end() ? descriptor.emplace_back() : *found;
    entry.key = key;
    entry.value = value;
}

}  // namespace devhost
