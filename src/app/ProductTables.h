#pragma once

#include "model/PresetLibrary.h"
#include "model/ValueList.h"

namespace vx {

// Each appends the rows of its table, in the order in which documents and panels list them.
void DefineParameters(CValueList& parameters);
void DefinePreferences(CValueList& preferences);
void AddBuiltInPresets(CPresetLibrary& library);

}  // namespace vx
