#pragma once

#include <functional>

#include "toolkit/params/FilterParamGroup.h"

namespace vx {

class CApplication;
class CFilterPresetDropDown;
class CMaskPanel;
class CUndoRedoDropDown;

// The left column: presets and history, and the three groups of parameters.
class CSettingsPanel final : public CFilterParamGroup {
public:
    static constexpr int kWidth = 292;

    CSettingsPanel(CGenericControl* parent, CApplication& application,
                   std::function<void(int index)> goToHistoryState);

    CMaskPanel& GetMaskPanel() const { return *m_mask; }

    // Greys what the switches have turned off, and names the preset last applied.
    void UpdateState();
    // Slower, so it can wait until a drag pauses.
    void UpdateHistoryList();

private:
    void AddSmoothingGroup(CValueList& values);
    void AddEnhancementsGroup(CValueList& values);

    CApplication& m_application;
    CUndoRedoDropDown* m_history = nullptr;
    CFilterPresetDropDown* m_presets = nullptr;
    CMaskPanel* m_mask = nullptr;
    CFilterParamGroup* m_enhancements = nullptr;
};

}  // namespace vx
