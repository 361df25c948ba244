#include "toolkit/params/FilterCheckbox.h"

#include "model/Texts.h"
#include "toolkit/controls/ControlComponent.h"
#include "toolkit/params/CheckMark.h"

namespace vx {
namespace {

constexpr int kCheckboxHeight = 16;
constexpr int kRadioButtonHeight = 14;
constexpr int kImageCheckboxHeight = 25;

}  // namespace

CFilterCheckbox::CFilterCheckbox(CGenericControl* parent, std::wstring_view caption, CValue& parameter)
    : CFilterParameterButton(parent, caption, CValueHolder(parameter)) {
    SetHeight(kCheckboxHeight);
}

CFilterCheckbox::CFilterCheckbox(CGenericControl* parent, std::wstring_view caption, int& integer)
    : CFilterParameterButton(parent, caption, CValueHolder(integer)) {
    SetHeight(kCheckboxHeight);
    SetNotifying(false);
}

void CFilterCheckbox::OnClick(Point point) {
    const TWeakRef self(this);
    if (!m_radioMode || !IsChecked()) {
        SetValue(m_radioMode ? m_onValue : GetValue() == 0);
        Invalidate();
        OnValueChanged();
    }
    if (self) CFilterParameterButton::OnClick(point);
}

Rect CFilterCheckbox::GetCaptionRect() const {
    Rect rect = GetClientRect();
    rect.left += IsSmall(GetFontStyle()) ? 18 : 20;
    return rect;
}

void CFilterCheckbox::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    dc.FillRect(GetClientRect(), GetBackgroundColor(dc));
    DrawCheckBox(dc, GetCheckBoxRect(GetClientRect(), GetFontStyle()), GetValue(), IsEnabled());

    TextStyle style{.font = GetFontStyle(), .color = dc.GetDisabledTextColor()};
    if (IsEnabled()) {
        style.color = Lighten(dc.GetTextColor());
        style.shadow = dc.GetTextShadowColor();
    }
    dc.DrawText(GetCaption(), GetCaptionRect(), style);
}

CFilterRadioButton::CFilterRadioButton(CGenericControl* parent, std::wstring_view caption, int& integer)
    : CFilterCheckbox(parent, caption, integer) {
    SetRadioMode().SetHeight(kRadioButtonHeight);
}

void CFilterRadioButton::OnClick(Point point) {
    const TWeakRef self(this);
    CFilterCheckbox::OnClick(point);
    if (self) RefreshGroup();
}

bool CFilterRadioButton::StartsGroup(const CGenericControl* control) {
    const auto* button = dynamic_cast<const CFilterRadioButton*>(control);
    return button && button->m_firstOfGroup;
}

void CFilterRadioButton::RefreshGroup() {
    const CGenericControl& parent = *GetParent();
    int first = -1;
    for (int i = 0; i < parent.GetChildCount(); ++i) {
        if (StartsGroup(parent.GetChild(i))) first = i;
        if (parent.GetChild(i) == this) break;
    }
    if (first < 0) return;
    for (int i = first; i < parent.GetChildCount(); ++i) {
        if (i != first && StartsGroup(parent.GetChild(i))) break;
        parent.GetChild(i)->Update();
    }
}

void CFilterRadioButton::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    dc.FillRect(GetClientRect(), GetBackgroundColor(dc));

    // A smooth outline runs through the right and bottom edges too.
    const Rect box = GetCheckBoxRect(GetClientRect(), GetFontStyle());
    const Rect circle{box.left, box.top, box.right - 1, box.bottom - 1};
    const Color field = dc.GetFieldColor();
    // The ring goes over the edge of the face: where ellipses are not smoothed, that keeps it unbroken.
    dc.FillEllipse(circle, !IsEnabled() ? Darken(field) : IsHot() ? Lighten(field) : field);
    dc.DrawEllipse(circle, dc.GetDefaultColor());
    if (IsChecked())
        dc.FillEllipse(circle.Inflated(-3, -3), IsEnabled() ? dc.GetDefaultColor() : dc.GetCaptionColor());

    dc.DrawText(GetCaption(), GetCaptionRect(), {.font = GetFontStyle(), .color = GetStateTextColor(dc)});
}

CImageCheckbox::CImageCheckbox(CGenericControl* parent, std::wstring_view caption, CValue& parameter)
    : CFilterCheckbox(parent, caption, parameter) {
    SetHeight(kImageCheckboxHeight);
}

CImageCheckbox::CImageCheckbox(CGenericControl* parent, std::wstring_view caption, int& integer)
    : CFilterCheckbox(parent, caption, integer) {
    SetHeight(kImageCheckboxHeight);
}

std::wstring COnOffCheckBox::GetCaption() const {
    return IsChecked() ? text::kOn : text::kOff;
}

}  // namespace vx
