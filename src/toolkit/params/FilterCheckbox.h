#pragma once

#include "toolkit/params/FilterParameterButton.h"

namespace vx {

// A box and a caption, 16 pixels high. A click flips the value between 0 and 1, reports it and then sends the
// control's command. A negative value shows as mixed.
class CFilterCheckbox : public CFilterParameterButton {
public:
    CFilterCheckbox(CGenericControl* parent, std::wstring_view caption, CValue& parameter);
    // Does not report to the dialog until SetNotifying asks for it: the integer is no parameter.
    CFilterCheckbox(CGenericControl* parent, std::wstring_view caption, int& integer);

    // A click then sets the on-value, and never clears it.
    CFilterCheckbox& SetRadioMode() {
        m_radioMode = true;
        return *this;
    }
    // The value that means checked, 1 at first.
    CFilterCheckbox& SetOnValue(int value) {
        m_onValue = value;
        return *this;
    }

    bool IsChecked() const override { return GetValue() == m_onValue; }
    void OnClick(Point point) override;
    void OnPaint(ControlDraw& dc) override;

protected:
    Rect GetCaptionRect() const;

private:
    bool m_radioMode = false;
    int m_onValue = 1;
};

// One of several consecutive children of a parent that exclude each other, 14 pixels high. Either they share
// one integer and differ in their on-values, or their commands clear the others' integers.
class CFilterRadioButton : public CFilterCheckbox {
public:
    CFilterRadioButton(CGenericControl* parent, std::wstring_view caption, int& integer);

    // Marks the first button of a group. A click redraws the buttons from there to the next such mark.
    CFilterRadioButton& SetFirstOfGroup() {
        m_firstOfGroup = true;
        return *this;
    }

    void OnClick(Point point) override;
    void OnPaint(ControlDraw& dc) override;

private:
    static bool StartsGroup(const CGenericControl* control);
    void RefreshGroup();

    bool m_firstOfGroup = false;
};

// A checkbox that looks like a button, 25 pixels high, and stays down while it is checked.
class CImageCheckbox : public CFilterCheckbox {
public:
    CImageCheckbox(CGenericControl* parent, std::wstring_view caption, CValue& parameter);
    CImageCheckbox(CGenericControl* parent, std::wstring_view caption, int& integer);

    void OnPaint(ControlDraw& dc) override { CGenericButton::OnPaint(dc); }
};

// A switch that reads "On" or "Off".
class COnOffCheckBox : public CImageCheckbox {
public:
    using CImageCheckbox::CImageCheckbox;

    std::wstring GetCaption() const override;
};

}  // namespace vx
