/*
 * Builds the mask panel from top to bottom and then keeps its state. The matte and the two tool
 * buttons are held in members of the panel, while the sliders, the status list and the colour
 * fields work on the caller's values. Construction must be complete before ShowPickMode or
 * UpdateEnabling is called, as they use controls stored on the way.
 */
#include "filterdlg/panels/MaskPanel.h"

#include "filterdlg/mask/SkinColorPickers.h"
#include "filterdlg/panels/PanelControls.h"
#include "model/Texts.h"

namespace vx {
namespace {

constexpr struct {
    const wchar_t* caption;
    MaskMatte matte;
    CommandId command;
} kMatteButtons[] = {
    {text::kMatteNone, MaskMatte::None, CommandId::MatteNone},
    {text::kMatteWhite, MaskMatte::White, CommandId::MatteWhite},
    {text::kMatteBlack, MaskMatte::Black, CommandId::MatteBlack},
};

}  // namespace

// The matte is copied from the values once; a later change of kMaskMatte in the list reaches the
// panel only through SetMatte.
CMaskPanel::CMaskPanel(CGenericControl* parent, CValueList& values, CImageDataProvider& provider)
    : CFilterParamGroup(parent, text::kMaskTitle),
      m_values(values),
      m_matte(values.GetValue(param::kMaskMatte)) {
    SetPadding(kSliderPadding).SetMargin(0);

    // The mask values must follow a new status before the change is reported.
    CFilterDropDown& status = AddCaptionDropDown(*this, values, param::kMaskStatus, 80);
    status.SetNotifying(false);
    m_status = &status.SetTooltip(text::kMaskStatusTip).SetCommandId(CommandId::MaskStatusChanged);
    AddCaptionSwitch(*this, values, param::kApplyMask);

    AddBlank(3);
    AddSliders(*this, values, {param::kMaskFeathering, param::kMaskOpacity, param::kMaskFuzziness});
    AddBlank(3);
    AddColorRow(provider);
    AddBlank(3);
    AddSliders(*this, values,
               {param::kMaskHue, param::kMaskSaturation, param::kMaskLuminance, param::kMaskLatitude});
}

void CMaskPanel::AddColorRow(CImageDataProvider& provider) {
    CFilterParamGroup& row = AddRow();
    row.SetMargin(0);

    CFilterParamGroup& fields = row.AddGroup();
    fields.SetMargin(0);
    // Both fields work on the same m_values as the four colour sliders, so a change made in one
    // place has to be shown in the others.
    fields.Add<CSkinColorBox>(m_values, provider);
    fields.Add<CSkinColorHueBox>(m_values, provider);
    row.AddBlank(3);

    CFilterParamGroup& column = row.AddGroup();
    column.SetMargin(0);
    AddMatteChoice(column);
    column.AddBlank(6);
    AddPickTools(column);
}

void CMaskPanel::AddMatteChoice(CFilterParamGroup& column) {
    column.AddLabel(text::kShowMask).SetPreferredSize(83, 16).SetFontStyle(FontStyle::Small);
    for (const auto& [caption, matte, command] : kMatteButtons) {
        auto& button = column.Add<CFilterRadioButton>(caption, m_matte);
        // All three buttons are given m_matte and differ by their on-value; the first one marks
        // where the radio group starts.
        if (matte == MaskMatte::None) button.SetFirstOfGroup();
        button.SetOnValue(static_cast<int>(matte)).SetCommandId(command);
        button.SetPreferredSize(60, 17).SetMargin(2).SetFontStyle(FontStyle::Small);
    }
}

// The buttons only show the mode. Their commands switch it, as those of the menu do.
void CMaskPanel::AddPickTools(CFilterParamGroup& column) {
    m_pickTools = &column.AddRow().SetMargin(0);
    m_pickTools->Add<CImageCheckbox>(L"", m_pickPressed)
        .SetImages(ThemeBitmap::PickColor, ThemeBitmap::PickColorDisabled)
        .SetWidth(26)
        .SetTooltip(text::kPickMaskColor)
        .SetCommandId(CommandId::PickMaskColor);
    m_pickTools->Add<CImageCheckbox>(L"", m_expandPressed)
        .SetImages(ThemeBitmap::ExpandColor, ThemeBitmap::ExpandColorDisabled)
        .SetWidth(26)
        .SetTooltip(text::kExpandMaskColor)
        .SetCommandId(CommandId::ExpandMaskColor);
}

void CMaskPanel::ShowPickMode(PickMode mode) {
    m_pickPressed = mode == PickMode::Pick;
    m_expandPressed = mode == PickMode::Expand;
    // Both flags must be set before this, because the update makes the buttons show them.
    // PickMode::None clears both, so neither tool appears pressed.
    m_pickTools->Update();
}

// Takes its state from the live values when called, so it has to be repeated after kApplyMask
// changes.
void CMaskPanel::UpdateEnabling() {
    EnableContent(IsMaskOn());
    m_status->Enable(IsMaskOn());
}

}  // namespace vx
