#pragma once

#include <span>
#include <string>

#include "model/Preset.h"

// What the preset manager asks before it deletes.

namespace vx {

std::wstring GetDeleteSelectedQuestion(const CPreset& selected);
// Of several presets it gives the number and the first few names. There must be at least one.
std::wstring GetDeleteCheckedQuestion(std::span<const CPreset> checked);

}  // namespace vx
