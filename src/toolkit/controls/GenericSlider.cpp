#include "toolkit/controls/GenericSlider.h"

#include "toolkit/draw/MeasuringDC.h"

namespace vx {
namespace {

constexpr int kLabelGap = 12;
constexpr int kThumbRoom = 8;

}  // namespace

CGenericSlider::CGenericSlider(CGenericControl* parent, std::wstring_view caption, int labelSize,
                               LabelPosition labelPosition)
    : CGenericButton(parent),
      m_label(this, caption),
      m_labelSize(labelSize),
      m_labelPosition(labelPosition) {}

void CGenericSlider::SetValue(int value) {
    m_value = value;
    Invalidate();
}

void CGenericSlider::SetRange(int minimum, int maximum) {
    m_holder.SetOwnRange(minimum, maximum);
    Invalidate();
}

void CGenericSlider::SetRect(const Rect& rect) {
    PlaceParts(rect.GetSize());
    CGenericButton::SetRect(rect);
}

void CGenericSlider::PlaceParts(Size size) {
    const auto [width, height] = size;
    const Size text = CMeasuringDC().Get().MeasureStyledText(m_label.GetCaption(), GetFontStyle());
    if (m_labelPosition == LabelPosition::Left) {
        const int labelWidth = m_labelSize != 0 ? m_labelSize : text.width + kLabelGap;
        m_label.SetRect({0, (height - text.height) / 2, labelWidth, height});
        m_bar.SetRect({labelWidth, 0, width - kThumbRoom, height});
    } else {
        const int labelHeight = m_labelSize != 0 ? m_labelSize : text.height + kLabelGap;
        m_label.SetRect({kThumbRoom, 0, width, labelHeight});
        m_bar.SetRect({kThumbRoom, labelHeight, width - kThumbRoom, height});
    }
}

CGenericControl& CGenericSlider::SetFontStyle(FontStyle style) {
    m_label.SetFontStyle(style);
    return CGenericButton::SetFontStyle(style);
}

void CGenericSlider::Enable(bool enabled) {
    m_label.Enable(enabled);
    CGenericButton::Enable(enabled);
}

void CGenericSlider::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    dc.FillRect(GetClientRect(), GetBackgroundColor(dc));
    m_label.OnPaint(dc);
    m_bar.OnPaint(dc);
}

void CGenericSlider::OnLButtonDown(Point point) {
    const int previous = m_value;
    m_bar.OnLButtonDown(point);
    RedrawAndReport(previous);
}

void CGenericSlider::OnMouseMove(Point point) {
    const int previous = m_value;
    m_bar.OnMouseMove(point);
    RedrawAndReport(previous);
}

void CGenericSlider::OnLButtonUp(Point) {
    m_bar.OnLButtonUp();
    Invalidate();
}

void CGenericSlider::RedrawAndReport(int previousValue) {
    Invalidate();
    if (m_value != previousValue) OnValueChanged(m_value);
}

}  // namespace vx
