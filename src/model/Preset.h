#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ValueList.h"

namespace vx {

// A four-character code for a built-in preset, from NewPresetId for any other.
using PresetId = std::int32_t;

inline constexpr std::wstring_view kPresetExtension = L".xml";
// The same document; read, but never written. Its file name may end with the preset's id.
inline constexpr std::wstring_view kOlderPresetExtension = L".hgs";

// Counts up from the time of the first call in seconds, which keeps the ids of different runs apart.
// Host's thread only.
PresetId NewPresetId();

// A named set of values. The last-used settings and the text that a recorded action carries are presets
// without a name.
class CPreset : public CValueDataList {
public:
    CPreset() = default;
    // The id is the value of param::kSettings when that is among the values, else 0.
    explicit CPreset(CValueDataList values);

    PresetId GetId() const { return m_id; }
    // A param::kSettings among the values follows, so that applying the preset also selects it.
    void SetId(PresetId id);

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring_view name) { m_name = name; }
    const std::wstring& GetGroup() const { return m_group; }
    void SetGroup(std::wstring_view group) { m_group = group; }
    // The user's notes.
    const std::wstring& GetDescription() const { return m_description; }
    void SetDescription(std::wstring_view description) { m_description = description; }
    // Empty for a preset without a file.
    const std::wstring& GetPath() const { return m_path; }
    void SetPath(std::wstring path) { m_path = std::move(path); }
    bool IsBuiltIn() const { return m_isBuiltIn; }
    void SetBuiltIn() { m_isBuiltIn = true; }

    // False when its file would not be taken for a preset: without a name, or without a value that it stores.
    bool IsStorable(const CValueList& definitions) const;
    // The whole document, without the values whose definition lacks the feature.
    std::wstring Save(const CValueList& definitions, ValueFeature feature) const;
    // True when the text holds known values and a name. One without a name is still loaded.
    bool Load(std::wstring_view text, const CValueList& definitions);

private:
    PresetId GetIdFromFileName() const;

    PresetId m_id = 0;
    std::wstring m_name;
    std::wstring m_group;
    std::wstring m_description;
    std::wstring m_path;
    bool m_isBuiltIn = false;
};

}  // namespace vx
