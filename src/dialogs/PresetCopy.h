#pragma once

#include <functional>
#include <span>
#include <string>

#include "model/Preset.h"

namespace vx {

// Copies the files of `presets` into `folder`, for import and export, and returns how many were copied. If
// any would replace a file, `askToOverwrite` is called once, before the first copy; after a No those are left
// out. A copy keeps its file name, unless an unrelated preset happens to have been given the same.
int CopyPresetFiles(std::span<const CPreset> presets, const std::wstring& folder,
                    const CValueList& definitions, const std::function<bool()>& askToOverwrite);

// "1 file copied", "2 files copied".
std::wstring GetCopyReport(int count);

}  // namespace vx
