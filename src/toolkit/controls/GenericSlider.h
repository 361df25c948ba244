#pragma once

#include "toolkit/controls/FilterLabel.h"
#include "toolkit/controls/GenericButton.h"
#include "toolkit/controls/SliderBar.h"

namespace vx {

// A caption and a slider bar over a value of the control's own. A subclass hears of changes.
class CGenericSlider : public CGenericButton {
public:
    enum class LabelPosition { Left, Above };

    // `labelSize` is the label's width, or its height when it is above; 0 fits it to the caption.
    CGenericSlider(CGenericControl* parent, std::wstring_view caption, int labelSize = 0,
                   LabelPosition labelPosition = LabelPosition::Left);

    int GetValue() const { return m_value; }
    // Neither calls OnValueChanged.
    void SetValue(int value);
    void SetRange(int minimum, int maximum);

    void SetRect(const Rect& rect) override;
    CGenericControl& SetFontStyle(FontStyle style) override;
    void Enable(bool enabled) override;
    void OnPaint(ControlDraw& dc) override;
    void OnLButtonDown(Point point) override;
    void OnMouseMove(Point point) override;
    void OnLButtonUp(Point point) override;

protected:
    // The user has moved the thumb to another value.
    virtual void OnValueChanged(int /*value*/) {}

private:
    void PlaceParts(Size size);
    void RedrawAndReport(int previousValue);

    int m_value = 0;
    CValueHolder m_holder{m_value};
    CSliderBar m_bar{*this, m_holder};
    CFilterLabel m_label;  // never gets a window
    int m_labelSize;
    LabelPosition m_labelPosition;
};

}  // namespace vx
