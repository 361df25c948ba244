#include "dialogs/PresetCopy.h"

#include <algorithm>
#include <vector>

#include "model/PresetFile.h"
#include "model/Texts.h"
#include "platform/Files.h"

namespace vx {
namespace {

// File names keep only ASCII letters and digits, so two Cyrillic names of one length get the same, and a name
// that ends in " 2" gets that of the second of those. Neither preset is meant to replace the other.
bool ShareFileNameByChance(const CPreset& copied, const CPreset& present) {
    const std::wstring stem = GetFileStem(copied);
    return GetFileNameOfPath(copied.GetPath()).starts_with(stem) || GetFileStem(present) == stem;
}

// Empty when the file in the way cannot be read.
std::wstring ChooseTarget(const CPreset& preset, const std::wstring& folder, const CValueList& definitions) {
    std::wstring target = JoinPath(folder, GetFileNameOfPath(preset.GetPath()));
    const PresetFileContent present = CPresetFile(target, definitions).ReadPreset();
    if (present.state == PresetFileContent::State::Unreadable) return {};
    if (!present.preset || present.IsVersionOf(preset) || !ShareFileNameByChance(preset, *present.preset))
        return target;
    return ChoosePresetPath(
        folder, preset, definitions,
        [&](const std::wstring&, const PresetFileContent& content) { return content.IsVersionOf(preset); });
}

}  // namespace

int CopyPresetFiles(std::span<const CPreset> presets, const std::wstring& folder,
                    const CValueList& definitions, const std::function<bool()>& askToOverwrite) {
    const std::vector<std::wstring> present = ListFileNames(folder).value_or(std::vector<std::wstring>());
    const bool clashes = std::ranges::any_of(presets, [&](const CPreset& preset) {
        const std::wstring target = ChooseTarget(preset, folder, definitions);
        return std::ranges::find(present, GetFileNameOfPath(target)) != present.end();
    });
    const bool overwrite = clashes && askToOverwrite();

    // Each target is chosen anew, since the copy before may have taken it.
    int count = 0;
    for (const CPreset& preset : presets) {
        if (CopyWholeFile(preset.GetPath(), ChooseTarget(preset, folder, definitions), overwrite)) ++count;
    }
    return count;
}

std::wstring GetCopyReport(int count) {
    return std::to_wstring(count) + (count == 1 ? text::kFileCopied : text::kFilesCopied);
}

}  // namespace vx
