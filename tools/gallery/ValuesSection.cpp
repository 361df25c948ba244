#include "gallery/Sections.h"
#include "model/ParameterIds.h"
#include "toolkit/controls/GenericSlider.h"
#include "toolkit/params/CheckboxTreeControl.h"
#include "toolkit/params/FormDialog.h"
#include "toolkit/params/ParameterFactories.h"

namespace vx {

namespace {

// Greys the content of the group in whose caption strip it sits.
class CGroupSwitch final : public COnOffCheckBox {
public:
    CGroupSwitch(CGenericControl* parent, std::wstring_view caption, CValue& parameter,
                 CFilterParamGroup& group)
        : COnOffCheckBox(parent, caption, parameter), m_group(group) {
        SetButtonKind(ButtonKind::Plain).SetPreferredSize(25, 20).SetMargin(2);
        SetFontStyle(FontStyle::Small).SetTextAlign(TextAlign::Center);
    }

    void OnValueChanged() override { m_group.EnableContent(IsChecked()); }

private:
    CFilterParamGroup& m_group;
};

class CSampleForm final : public CFormDialog {
public:
    using CFormDialog::CFormDialog;

private:
    void BuildContent() override {
        CFilterParamGroup& frame = AddFrameGroup().SetAlwaysPadded().SetLeadingSpace(10).SetSpacing(10);
        frame.AddGroup(L"Light Bar")
            .SetCaptionStyle(CaptionStyle::LightBar)
            .AddLabel(L"A label wraps its words when the line is too short for all of them, as this one is.")
            .SetHeight(36)
            .SetMargin(5);  // its text in line with the caption's

        CFilterParamGroup& sliders = frame.AddGroup(L"Plain Sliders").SetLeadingSpace(3);
        AddSlider(sliders, L"Beside", CGenericSlider::LabelPosition::Left).SetHeight(24);
        AddSlider(sliders, L"Above", CGenericSlider::LabelPosition::Above).SetHeight(46);

        auto& tree = frame.Add<CCheckboxTreeControl>(L"Checkbox Tree");
        tree.SetHeight(110).SetMargin(10);
        TreeItem& group = tree.GetRoot().AddChild(L"Portraits");
        group.header = true;
        group.checked = -1;
        group.SetExpanded(true);
        group.AddChild(L"Studio").checked = 1;
        group.AddChild(L"Daylight").secondText = L"With a note below the name";

        AddOKButton();
        AddCancelButton();
        AddExtraButton(L"Clear", [&tree] {
            tree.GetRoot().RemoveAllChildren();
            tree.Invalidate();
        });
    }

    static CGenericSlider& AddSlider(CFilterParamGroup& group, std::wstring_view caption,
                                     CGenericSlider::LabelPosition position) {
        auto& slider = group.Add<CGenericSlider>(caption, 0, position);
        slider.SetRange(120, 480);
        slider.SetValue(200);
        return slider;
    }

    void OnCreate(bool update) override {
        CFormDialog::OnCreate(update);
        SetSize(400, 385);
        LayoutContent();
    }
};

class CValuesPanel final : public CFilterParamGroup {
public:
    CValuesPanel(CGenericControl* parent, CValueList& parameters)
        : CFilterParamGroup(parent, L"Values"), m_parameters(parameters) {
        SetCaptionStyle(CaptionStyle::Title).SetLeadingSpace(4).SetSpacing(5).SetMargin(0);
        GetCaptionStrip()
            .Add<CPushButton>(
                L"Form Dialog",
                [this] { CSampleForm(GetDialog()->GetPreferences()).DoModal(this, L"Sample Form"); })
            .SetButtonKind(ButtonKind::Flat)
            .SetWidth(80)
            .SetFontStyle(FontStyle::Small);
        GetCaptionStrip().AddBlank();

        AddSliders(AddSection(L"Sliders"));
        AddSwitches(AddSection(L"Switches"));
        AddSamples(AddSection(L"Collapsible").SetCollapsible());

        CFilterParamGroup& disabled = AddSection(L"Disabled");
        AddSamples(disabled);
        disabled.EnableContent(false);
    }

private:
    CFilterParamGroup& AddSection(std::wstring_view title) {
        CFilterParamGroup& group = AddGroup(title).SetPadding(10).SetLeadingSpace(4);
        group.SetMargin(0);
        return group;
    }

    void AddSliders(CFilterParamGroup& group) {
        AddParameterDropDown(group.GetCaptionStrip(), L"", param::kMaskStatus, m_parameters)
            ->SetLabelWidth(0)
            .SetButtonKind(ButtonKind::Plain)
            .SetWidth(80)
            .SetMargin(2)
            .SetFontStyle(FontStyle::Small);
        AddParameterSlider(group, kDefinitionLabel, param::kFine, SliderUnit::None, m_parameters);
        AddParameterSlider(group, kDefinitionLabel, param::kThreshold, SliderUnit::None, m_parameters);
        AddParameterSlider(group, kDefinitionLabel, param::kMaskOpacity, SliderUnit::Percent, m_parameters);
        AddParameterDropDown(group, L"Flat", param::kMaskMatte, m_parameters)
            ->SetButtonKind(ButtonKind::Flat);
    }

    void AddSwitches(CFilterParamGroup& group) {
        CGenericContainer& strip = group.GetCaptionStrip();
        AddParameterCheckbox(strip, L"Use Mask", param::kEnhanceMaskOnly, m_parameters)
            ->SetWidth(80)
            .SetFontStyle(FontStyle::Small);
        AddParameterControl<CGroupSwitch>(strip, L"On", param::kEnhancements, m_parameters, group);

        group.AddCheckbox(L"Mixed", m_mixed);
        CFilterParamGroup& row = group.AddRow().SetSpacing(4);
        row.SetMargin(0);
        row.Add<CImageCheckbox>(L"", m_pick)
            .SetImages(ThemeBitmap::PickColor, ThemeBitmap::PickColorDisabled)
            .SetWidth(26);
        row.Add<CImageCheckbox>(L"", m_expand)
            .SetImages(ThemeBitmap::ExpandColor, ThemeBitmap::ExpandColorDisabled)
            .SetWidth(26);
        row.AddBlank(10);
        row.Add<CFilterRadioButton>(L"Fast Preview", m_fast)
            .SetFirstOfGroup()
            .SetWidth(90)
            .SetFontStyle(FontStyle::Small);
        row.Add<CFilterRadioButton>(L"Accurate", m_fast)
            .SetOnValue(0)
            .SetWidth(70)
            .SetFontStyle(FontStyle::Small);
    }

    void AddSamples(CFilterParamGroup& group) {
        AddParameterSlider(group, kDefinitionLabel, param::kWarmth, SliderUnit::None, m_parameters);
        AddParameterDropDown(group, kDefinitionLabel, param::kPortraitSize, m_parameters);
        AddParameterCheckbox(group, kDefinitionLabel, param::kApplyMask, m_parameters);
        group.Add<CFilterRadioButton>(L"Radio Button", m_radio);
        group.AddLabel(L"A label");
    }

    CValueList& m_parameters;
    int m_mixed = -1;
    int m_pick = 1;
    int m_expand = 0;
    int m_fast = 1;
    int m_radio = 1;
};

}  // namespace

void AddValuesSection(CGenericContainer& column, CValueList& parameters) {
    column.Add<CValuesPanel>(parameters);
}

}  // namespace vx
