// Takes its input as a preset file, as the preferences file, as the text of a recorded action, and as what
// a user types. Whatever is read must lie in range, and must come back unchanged once we have written it.

#include <algorithm>
#include <array>

#include "app/ProductTables.h"
#include "fuzz/Fuzzer.h"
#include "model/Preferences.h"
#include "model/Session.h"
#include "model/Strings.h"

namespace vx::test {
namespace {

CSession MakeSession() {
    CSession session;
    DefineParameters(session.GetValueList());
    return session;
}

CPreferences MakePreferences() {
    // Texts go in through Load and come out of Save as strings, so the folder need not be a real
    // one.
    CPreferences preferences(CSettingsFolder(L"/nowhere"));
    DefinePreferences(preferences);
    return preferences;
}

// Passes a saved text through bytes and back, so that the comparisons also cover what the encoding
// does to its characters.
std::wstring ThroughFile(std::wstring_view document) {
    const std::string bytes = NarrowToBytes(document);
    Require(bytes.find('\0') == std::string::npos, "a file holds no zero byte");
    return WidenBytes(bytes);
}

// Works for presets, preferences and a session's list. The last two carry their own limits and are
// passed as both arguments.
template <typename Values>
void RequireInRange(const Values& values, const CValueList& definitions) {
    for (const CValueData& value : values) {
        const CValue* definition = definitions.FindValue(value.GetId());
        // Require must not return on failure, because the range check below dereferences the
        // definition.
        Require(definition, "only known values are read");
        if (value.GetId() == param::kSettings) continue;  // holds a preset's id
        Require(definition->GetMin() <= value.GetValue() && value.GetValue() <= definition->GetMax(),
                "a value lies in its range");
    }
}

// The ids and values of those that have the feature.
template <typename Values>
std::vector<std::pair<FourCCId, int>> Select(const Values& values, const CValueList& definitions,
                                             ValueFeature feature) {
    // The order is that of the container, so comparing two selections also compares the order of
    // their values. Every id in values must have a definition.
    std::vector<std::pair<FourCCId, int>> selected;
    for (const CValueData& value : values) {
        if (definitions.FindValue(value.GetId())->HasFeature(feature))
            selected.emplace_back(value.GetId(), value.GetValue());
    }
    return selected;
}

// Expects a preset that can be stored. Only values with the Preset feature are compared, as Save
// is asked for just those.
void RequireSurvivesSaving(const CPreset& preset, const CValueList& definitions) {
    constexpr ValueFeature kFeature = ValueFeature::Preset;
    CPreset copy;
    Require(copy.Load(ThroughFile(preset.Save(definitions, kFeature)), definitions),
            "a preset is still one after saving");
    Require(copy.GetId() == preset.GetId(), "a preset keeps its id");
    Require(copy.GetName() == preset.GetName() && copy.GetGroup() == preset.GetGroup() &&
                copy.GetDescription() == preset.GetDescription(),
            "a preset keeps its texts");
    Require(Select(copy, definitions, kFeature) == Select(preset, definitions, kFeature),
            "a preset keeps its values");
}

void RequireSurvivesSaving(const CPreferences& preferences) {
    CPreferences copy = MakePreferences();
    copy.Load(ThroughFile(preferences.Save()));
    Require(copy.GetPresetLocation() == preferences.GetPresetLocation(), "the preset location is kept");
    // Reads as many values from the original as the copy has. Both come from MakePreferences, so
    // their rows match one to one.
    Require(std::equal(copy.begin(), copy.end(), preferences.begin(), std::mem_fn(&CValueData::IsEqual)),
            "the preferences keep their values");
}

void TryAsPreset(std::wstring_view text, const CValueList& definitions) {
    CPreset preset;
    // The result is ignored on purpose: text that is turned down must still leave nothing out of
    // range behind.
    preset.Load(text, definitions);
    RequireInRange(preset, definitions);
    if (preset.IsStorable(definitions)) RequireSurvivesSaving(preset, definitions);
}

void TryAsPreferences(std::wstring_view text) {
    CPreferences preferences = MakePreferences();
    preferences.Load(text);
    RequireInRange(preferences, preferences);
    RequireSurvivesSaving(preferences);
}

void TryAsScriptText(std::string_view bytes) {
    CSession played = MakeSession();
    // Refers to the live list, so it also sees the change made to the settings below.
    const CValueList& values = played.GetValueList();
    played.LoadScriptText(bytes);
    RequireInRange(values, values);

    // Comes after the range check and before saving, so that both sessions are compared with the
    // same id.
    played.GetValueList().SetValue(param::kSettings, preset::kDefault);  // 0 would be given a new id
    CSession replayed = MakeSession();
    replayed.LoadScriptText(played.SaveScriptText());
    Require(Select(replayed.GetValueList(), values, ValueFeature::Script) ==
                Select(values, values, ValueFeature::Script),
            "an action plays what it recorded");
}

// A byte 1 ends a text, and a byte 2 makes the next two one character.
std::array<std::wstring, 3> SplitIntoTexts(std::wstring_view input) {
    std::array<std::wstring, 3> texts;
    std::size_t current = 0;
    for (std::size_t at = 0; at < input.size(); ++at) {
        // The third text takes any further 1 as a character: A 1 B 1 C 1 D gives A, B, and C 1 D.
        if (input[at] == 1 && current + 1 < texts.size()) {
            ++current;
        } else if (input[at] == 2 && at + 2 < input.size()) {
            // 2, 0x20, 0xAC gives the character 0x20AC, and 2, 0, 1 gives a character 1 that ends
            // no text. A 2 with fewer than two values after it is kept as it is.
            texts[current] += static_cast<wchar_t>(input[at + 1] << 8 | input[at + 2]);
            at += 2;
        } else {
            texts[current] += input[at];
        }
    }
    return texts;
}

void TryAsTypedTexts(std::wstring_view input, const CValueList& definitions) {
    const auto [name, group, notes] = SplitIntoTexts(input);
    if (name.empty()) return;
    CPreset preset;
    // One value and a fixed id give the comparison something to check besides the texts.
    preset.Add({param::kFine, 7});
    preset.SetId(1234);
    preset.SetName(name);
    preset.SetGroup(group);
    preset.SetDescription(notes);
    // The copy is compared with what the setters made of the texts, not with the raw input, so
    // they may tidy it. Unlike TryAsPreset, this does not ask IsStorable first: any name that is
    // not empty has to survive.
    RequireSurvivesSaving(preset, definitions);
}

}  // namespace
}  // namespace vx::test

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vx::test;
    // Copied once from a temporary session and shared by all runs, so it has to stay constant for
    // an input to give the same result each time.
    static const vx::CValueList definitions = MakeSession().GetValueList();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::wstring text = vx::WidenBytes(bytes);
    TryAsPreset(text, definitions);
    TryAsPreferences(text);
    // Script text is read from the raw bytes, the other three from the widened text, so one input
    // reaches every reader.
    TryAsScriptText(bytes);
    TryAsTypedTexts(text, definitions);
    return 0;
}
