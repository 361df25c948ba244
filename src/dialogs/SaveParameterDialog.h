#pragma once

#include <string_view>
#include <vector>

#include "dialogs/SecondaryDialog.h"
#include "model/ValueList.h"

namespace vx {

class CApplication;
class CEditDropDown;
class CTextBox;

// Stores the live values as one of the user's presets, starting from the texts of the selected one. Run it
// with the title text::kSaveSettingsTitle. After OK the library has changed and param::kSettings selects the
// new preset.
class CSaveParameterDialog final : public CSecondaryDialog {
public:
    explicit CSaveParameterDialog(CApplication& application);

    void OnCreate(bool update) override;

private:
    // A group of parameters that may go into the preset.
    struct Subset {
        FourCCId group;
        std::wstring_view label;
        int checked = 1;
    };

    void BuildContent() override;
    bool OnOK() override;

    void BuildSubsets(CFilterParamGroup& group);
    void FillDropDowns();
    void ShowSelectedPreset();
    CValueDataList CollectValues() const;

    CApplication& m_application;
    std::vector<Subset> m_subsets;
    CEditDropDown* m_name = nullptr;
    CEditDropDown* m_group = nullptr;
    CTextBox* m_notes = nullptr;
};

}  // namespace vx
