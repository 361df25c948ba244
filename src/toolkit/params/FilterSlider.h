#pragma once

#include "toolkit/controls/Label.h"
#include "toolkit/controls/SliderBar.h"
#include "toolkit/controls/ValueEditBox.h"
#include "toolkit/params/FilterParameterButton.h"

namespace vx {

// A parameter control without a look of its own. The wheel, Up and Down step it by 1, or by 10 with Shift,
// and a double click resets it.
class CFilterTrackBar : public CFilterParameterButton {
public:
    CFilterTrackBar(CGenericControl* parent, std::wstring_view caption, CValue& parameter,
                    ValueFormat format = ValueFormat::Plain);

    // Both stay within the range. Neither reports.
    void StepValue(int delta);
    void ResetToZero();

    bool IsCommandEnabled(CommandId id) const override;
    void OnMouseWheel(Point point, int delta) override;
    bool OnKeyDown(int key) override;
    void OnLButtonDblClk(Point point) override;

private:
    void StepByUser(int direction);
};

// A caption, a slider bar and a number field, with a "%" sign for a percent format; 20 pixels high.
class CFilterSlider : public CFilterTrackBar {
public:
    CFilterSlider(CGenericControl* parent, std::wstring_view caption, CValue& parameter,
                  ValueFormat format = ValueFormat::Plain);

    // Where the bar starts: 80 at first. Counts from the next layout.
    CFilterSlider& SetLabelWidth(int width) {
        m_labelWidth = width;
        return *this;
    }

    void SetRect(const Rect& rect) override;
    void Enable(bool enabled) override { CFilterTrackBar::Enable(enabled && IsEnableAllowed()); }
    bool IsTabStop() const override { return true; }
    void OnPaint(ControlDraw& dc) override;
    void OnLButtonDown(Point point) override;
    void OnMouseMove(Point point) override;
    void OnLButtonUp(Point point) override;
    void OnLButtonDblClk(Point point) override;
    bool OnSetCursor(Point point) override;
    bool OnKeyDown(int key) override;

private:
    enum class Drag { None, Thumb, Selection };

    void RedrawAndReport(int previousValue);

    Drag m_drag = Drag::None;
    int m_labelWidth = 80;
    CLabel m_label{*this};
    CLabel m_unit{*this, L"%"};
    CSliderBar m_bar{*this, *this};
    CValueEditBox m_field{*this, *this};
};

}  // namespace vx
