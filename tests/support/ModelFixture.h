#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/ProductTables.h"
#include "model/Preferences.h"
#include "model/PresetLibrary.h"
#include "model/Session.h"
#include "support/TemporaryFolder.h"

namespace vx {

using Names = std::vector<std::string>;

inline const std::string kSettingsPath = "glowHaven/VX/2.0/Settings/";
inline const std::string kVersion1Path = "glowHaven/Vellumatix/1.0/Settings/";

// The model as a run of the module sets it up at its start.
struct ModelRun {
    explicit ModelRun(const CTemporaryFolder& userRoot) : preferences(CSettingsFolder(userRoot.GetPath())) {
        DefineParameters(values);
        DefinePreferences(preferences);
        AddBuiltInPresets(library);
        preferences.ReadPreferences();
        unimported = ImportVersion1Presets(preferences, values);
        library.LoadPresets(preferences.GetPresetLocation());
        session.LoadLastUsed(preferences.GetSettingsFolder(), library);
    }

    CSession session;
    CValueList& values = session.GetValueList();
    CPreferences preferences;
    CPresetLibrary library{values};
    std::vector<std::wstring> unimported;  // the files of the earlier version that could not be read
};

inline CValueList MakeParameters() {
    CValueList parameters;
    DefineParameters(parameters);
    return parameters;
}

inline CValueDataList MakeValues(std::initializer_list<CValueData> values) {
    CValueDataList list;
    for (const CValueData& value : values) list.Add(value);
    return list;
}

// "Group/Name=fine" for each of the user's presets, in the library's order.
inline std::vector<std::wstring> DescribeUserPresets(const CPresetLibrary& library) {
    std::vector<std::wstring> lines;
    for (const CPreset& preset : library.GetPresets()) {
        if (preset.IsBuiltIn()) continue;
        lines.push_back(preset.GetGroup() + L'/' + preset.GetName() + L'=' +
                        std::to_wstring(preset.GetValue(param::kFine)));
    }
    return lines;
}

// The least that is read as a preset.
inline std::string ShortPreset(int id, const std::string& name, int fine) {
    return "<hgs:ID>" + std::to_string(id) + "</hgs:ID><hgs:Name>" + name + "</hgs:Name><hgs:Fine>" +
           std::to_string(fine) + "</hgs:Fine>";
}

}  // namespace vx
