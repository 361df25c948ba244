#pragma once

#include "filterdlg/mask/SkinColorPick.h"
#include "toolkit/params/FilterParamGroup.h"

namespace vx {

class CImageDataProvider;

// "Skin Tones Mask": the mask's sliders and colour fields, the choice of a matte and the two picking tools.
class CMaskPanel final : public CFilterParamGroup {
public:
    CMaskPanel(CGenericControl* parent, CValueList& values, CImageDataProvider& provider);

    // The choice stands while the mask is off, although no matte shows then.
    MaskMatte GetChosenMatte() const { return static_cast<MaskMatte>(m_matte); }
    MaskMatte GetShownMatte() const { return IsMaskOn() ? GetChosenMatte() : MaskMatte::None; }
    void SetMatte(MaskMatte matte) { m_matte = static_cast<int>(matte); }

    bool IsMaskOn() const { return m_values.IsOn(param::kApplyMask); }
    // Presses the tool's button and releases the other's.
    void ShowPickMode(PickMode mode);
    void UpdateEnabling();

private:
    void AddColorRow(CImageDataProvider& provider);
    void AddMatteChoice(CFilterParamGroup& column);
    void AddPickTools(CFilterParamGroup& column);

    CValueList& m_values;
    CGenericControl* m_status = nullptr;
    CGenericControl* m_pickTools = nullptr;
    int m_matte;
    int m_pickPressed = 0;
    int m_expandPressed = 0;
};

}  // namespace vx
