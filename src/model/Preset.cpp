/*
 * Turns a preset into an XML document and back: the id and the texts go into elements of their
 * own, the values through the base class. Loading takes the values first and the id last, falling
 * back to the file name and then to a new id. SetId keeps the id and the value of param::kSettings
 * in step.
 */
#include "model/Preset.h"

#include <algorithm>

#include "model/ParameterIds.h"
#include "model/Rdf.h"
#include "model/Strings.h"
#include "platform/Clock.h"

namespace vx {
namespace {

constexpr std::wstring_view kIdElement = L"hgs:ID";
constexpr std::wstring_view kNameElement = L"hgs:Name";
constexpr std::wstring_view kGroupElement = L"hgs:Group";
constexpr std::wstring_view kDescriptionElement = L"hgs:Description";

// An absent element leaves `text` as it was.
void ReadText(std::wstring_view document, std::wstring_view element, std::wstring& text) {
    if (auto found = RdfGetTextElement(document, element)) text = std::move(*found);
}

}  // namespace

PresetId NewPresetId() {
    // Unsigned, so that it wraps round in 2038.
    static std::uint32_t lastId = 0;
    if (lastId == 0) lastId = static_cast<std::uint32_t>(GetCurrentTimeSeconds());
    return static_cast<PresetId>(++lastId);
}

// The base takes the values before m_id is initialised, so GetValue already sees them.
CPreset::CPreset(CValueDataList values)
    : CValueDataList(std::move(values)), m_id(GetValue(param::kSettings)) {}

void CPreset::SetId(PresetId id) {
    m_id = id;
    SetValue(param::kSettings, id);
}

bool CPreset::IsStorable(const CValueList& definitions) const {
    return !m_name.empty() && std::ranges::any_of(definitions, [this](const CValue& definition) {
        return definition.HasFeature(ValueFeature::Preset) && FindValue(definition.GetId());
    });
}

std::wstring CPreset::Save(const CValueList& definitions, ValueFeature feature) const {
    std::wstring text = RdfOpenDocument(L"filter");
    RdfElement(text, kIdElement, std::to_wstring(m_id));
    RdfTextElement(text, kNameElement, m_name);
    RdfTextElement(text, kGroupElement, m_group);
    RdfTextElement(text, kDescriptionElement, m_description);
    CValueDataList::Save(text, definitions, feature);
    RdfCloseDocument(text);
    return text;
}

bool CPreset::Load(std::wstring_view text, const CValueList& definitions) {
    // When the values are refused, the name, the texts and the id stay as they were.
    if (!CValueDataList::Load(text, definitions)) return false;
    ReadText(text, kNameElement, m_name);
    ReadText(text, kGroupElement, m_group);
    ReadText(text, kDescriptionElement, m_description);
    // Only this element has the id whole: the value of param::kSettings was clamped to its range.
    const PresetId id = ParseDecimal(RdfGetElement(text, kIdElement).value_or(L""));
    // The fallback reads m_path, so the path must be set before Load.
    SetId(id != 0 ? id : GetIdFromFileName());
    return !m_name.empty();
}

// Files of the older form end their name with the id.
PresetId CPreset::GetIdFromFileName() const {
    // For "Soft_1207.hgs" the stem is "Soft_1207" and digitsAt stops at 5, which gives 1207;
    // "Soft.hgs" has no digits there and gets a new id.
    std::wstring_view stem = m_path;
    if (!EndsWithIgnoringCase(stem, kOlderPresetExtension)) return NewPresetId();
    stem.remove_suffix(kOlderPresetExtension.size());
    std::size_t digitsAt = stem.size();
    while (digitsAt > 0 && IsDigit(stem[digitsAt - 1])) --digitsAt;
    return digitsAt < stem.size() ? ParseDecimal(stem.substr(digitsAt)) : NewPresetId();
}

}  // namespace vx
