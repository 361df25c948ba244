/*
 * Lets the user change a bound value by wheel, keys, double click, bar or number field. Steps go
 * through SetValue, which marks a change, and are then redrawn and reported. Presses, drags and
 * typing are handed to the bar and the field; the value read beforehand tells RedrawAndReport
 * whether there is a change to report. A press chooses the part that gets the mouse moves until
 * the release.
 */
#include "toolkit/params/FilterSlider.h"

#include "model/Value.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/Keyboard.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {
namespace {

constexpr int kLargeStep = 10;
constexpr int kSliderHeight = 20;
constexpr int kUnitAreaWidth = 19;  // kept free without a unit too, so that the fields of a panel line up
constexpr int kUnitWidth = 12;
constexpr int kFieldWidth = 40;
constexpr int kBarToField = 7;

}  // namespace

CFilterTrackBar::CFilterTrackBar(CGenericControl* parent, std::wstring_view caption, CValue& parameter,
                                 ValueFormat format)
    : CFilterParameterButton(parent, caption, CValueHolder(parameter, format)) {
    SetHeight(21);
}

void CFilterTrackBar::StepValue(int delta) {
    // In a range of 0 to 100, 95 plus 10 becomes 100. A step at the limit still marks a change, so
    // StepByUser reports it.
    SetValue(GetValueObject()->Clamp(GetValue() + delta));
}

void CFilterTrackBar::ResetToZero() {
    SetValue(GetValueObject()->Clamp(0));
    SetFocus();
}

bool CFilterTrackBar::IsCommandEnabled(CommandId id) const {
    if (id == CommandId::Undo) return GetDialog()->CanUndo();
    if (id == CommandId::Redo) return GetDialog()->CanRedo();
    return true;
}

void CFilterTrackBar::OnMouseWheel(Point, int delta) {
    // Just the sign counts: a delta of 240 is one step, the same as 120.
    StepByUser((delta > 0) - (delta < 0));
}

bool CFilterTrackBar::OnKeyDown(int key) {
    // Other keys are left to the derived class: CFilterSlider offers them to its number field.
    if (key != VK_UP && key != VK_DOWN) return false;
    StepByUser(key == VK_UP ? 1 : -1);
    return true;
}

void CFilterTrackBar::OnLButtonDblClk(Point) {
    ResetToZero();
    Invalidate();
    OnValueChanged();
}

void CFilterTrackBar::StepByUser(int direction) {
    StepValue(IsShiftDown() ? direction * kLargeStep : direction);
    Invalidate();
    OnValueChanged();
}

CFilterSlider::CFilterSlider(CGenericControl* parent, std::wstring_view caption, CValue& parameter,
                             ValueFormat format)
    : CFilterTrackBar(parent, caption, parameter, format) {
    SetHeight(kSliderHeight);
}

void CFilterSlider::SetRect(const Rect& rect) {
    const int width = rect.Width();
    // The parts are placed from the slider's own left edge. With a width of 300 and a label of 80,
    // the bar runs from 80 to 234, the field from 241 to 281 and the sign from 288 to 300.
    const int fieldLeft = width - kUnitAreaWidth - kFieldWidth;
    m_label.SetRect({0, 0, m_labelWidth, rect.Height()});
    m_bar.SetRect({m_labelWidth, 0, fieldLeft - kBarToField, kSliderHeight});
    m_field.SetRect({fieldLeft, 0, fieldLeft + kFieldWidth, kSliderHeight});
    m_unit.SetRect({width - kUnitWidth, 0, width, kSliderHeight});
    CFilterTrackBar::SetRect(rect);
}

void CFilterSlider::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    dc.FillRect(GetClientRect(), GetBackgroundColor(dc));
    m_bar.OnPaint(dc);
    m_label.OnPaint(dc);
    m_field.OnPaint(dc);
    if (IsPercent(GetFormat())) m_unit.OnPaint(dc);
}

void CFilterSlider::OnLButtonDown(Point point) {
    // Read before the parts see the press, since the bar or the field may change the value.
    const int previous = GetValue();
    SetFocus();
    m_drag = m_bar.HitTest(point) ? Drag::Thumb : m_field.HitTest(point) ? Drag::Selection : Drag::None;
    if (m_drag == Drag::Thumb) m_bar.OnLButtonDown(point);
    if (m_drag == Drag::Selection) m_field.OnLButtonDown(point);
    RedrawAndReport(previous);
}

void CFilterSlider::OnMouseMove(Point point) {
    if (m_drag == Drag::None) return;
    const int previous = GetValue();
    if (m_drag == Drag::Thumb)
        m_bar.OnMouseMove(point);
    else
        m_field.OnMouseMove(point);
    RedrawAndReport(previous);
}

void CFilterSlider::OnLButtonUp(Point) {
    m_drag = Drag::None;
    m_bar.OnLButtonUp();
    Invalidate();
}

void CFilterSlider::OnLButtonDblClk(Point point) {
    m_drag = Drag::None;  // the release of the last drag may have gone to another window
    CFilterTrackBar::OnLButtonDblClk(point);
}

bool CFilterSlider::OnSetCursor(Point point) {
    return m_field.OnSetCursor(point) || CFilterTrackBar::OnSetCursor(point);
}

bool CFilterSlider::OnKeyDown(int key) {
    // Up and Down are taken here first and so do not reach the field.
    if (CFilterTrackBar::OnKeyDown(key)) return true;
    const int previous = GetValue();
    if (!m_field.OnKeyDown(key)) return false;
    RedrawAndReport(previous);
    return true;
}

void CFilterSlider::RedrawAndReport(int previousValue) {
    Invalidate();
    // A click that leaves the value alone redraws without reporting.
    if (GetValue() != previousValue) OnValueChanged();
}

}  // namespace vx
