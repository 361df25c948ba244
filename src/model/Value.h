#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/ValueData.h"

namespace vx {

// How a value is shown and exchanged with the host.
enum class ValueKind {
    Integer,  // on or off when the range is 0..1
    Percent,  // a unit float in the scripting descriptor
    Signed,
    Enumeration,  // an index into the item texts
};

enum class ValueLevel {
    Root,   // a preference, or the preset selector
    Group,  // the heading of a group of parameters
    Parameter,
};

// Where a value travels.
enum class ValueFeature : std::uint32_t {
    Preset = 0x1,
    LastUsed = 0x2,
    Script = 0x4,
    PerPreview = 0x8,       // without it, all preview tabs share one value
    Undo = 0x10,            // without it, the value is written into every history step
    FinalRender = 0x20,     // without it, the final render sees the default
    RefreshPreview = 0x40,  // a change renders the preview again
    Bracketing = 0x80,
};

// A definition's features. Without a low bit the word grants all but those whose opt-out bit, 16 places
// up, is set; with low bits it grants exactly those.
using FeatureFlags = std::uint32_t;

template <typename... Features>
constexpr FeatureFlags AllFeaturesBut(Features... features) {
    return (static_cast<FeatureFlags>(features) | ...) << 16;
}

template <typename... Features>
constexpr FeatureFlags NoFeaturesBut(Features... features) {
    return (0xFFU & ~(static_cast<FeatureFlags>(features) | ... | 0U)) << 16;
}

inline constexpr FourCCId kNoGroup = -1;

// One row of the parameter or the preference table. It only views its texts, which are literals.
struct ValueDefinition {
    FourCCId id = 0;
    std::wstring_view label{};
    std::wstring_view longName{};  // empty: the same as the label
    int min = 0;
    int max = 0;
    int initial = 0;
    int step = 1;
    int scale = 100;  // the engine works with value x scale x step / 100
    ValueKind kind = ValueKind::Integer;
    ValueLevel level = ValueLevel::Root;
    FourCCId group = kNoGroup;       // the id of its heading
    std::wstring_view scriptName{};  // its element in documents of the older form
    FeatureFlags flags = 0;
    std::span<const std::wstring_view> items{};

    constexpr bool InitialIsInRange() const { return min <= initial && initial <= max; }
};

// A parameter, preference or group heading: its definition together with its live value.
class CValue : public CValueData {
public:
    CValue() = default;
    explicit CValue(const ValueDefinition& definition)
        : CValueData(definition.id, definition.initial), m_definition(definition) {}

    int GetMin() const { return m_definition.min; }
    int GetMax() const { return m_definition.max; }
    int GetDefault() const { return m_definition.initial; }
    int GetStep() const { return m_definition.step; }
    int GetScale() const { return m_definition.scale; }
    ValueKind GetKind() const { return m_definition.kind; }
    ValueLevel GetLevel() const { return m_definition.level; }
    FourCCId GetGroup() const { return m_definition.group; }

    std::wstring_view GetLabel() const { return m_definition.label; }
    std::wstring_view GetLongName() const {
        return m_definition.longName.empty() ? m_definition.label : m_definition.longName;
    }
    std::wstring_view GetScriptName() const { return m_definition.scriptName; }
    std::span<const std::wstring_view> GetItemTexts() const { return m_definition.items; }

    bool HasFeature(ValueFeature feature) const;
    // Tests the opt-out bit alone.
    bool OptsOutOf(ValueFeature feature) const { return (m_definition.flags & AllFeaturesBut(feature)) != 0; }

    bool IsPercent() const { return GetKind() == ValueKind::Percent; }
    int Clamp(int value) const { return std::max(GetMin(), std::min(value, GetMax())); }
    void ResetToDefault() { SetValue(GetDefault()); }

    // As lists and tooltips show it: +5, 25%, 'On', 'New Layer'.
    std::wstring FormatValueText(int value) const;

private:
    ValueDefinition m_definition;
};

}  // namespace vx
