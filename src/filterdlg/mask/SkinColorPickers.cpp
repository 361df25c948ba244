/*
 * Two colour fields that edit the live mask values with the mouse. A press stores the part of the
 * marker it took hold of, later pointer positions are applied to that part, and each mouse handler
 * ends by refreshing the cursor, repainting and notifying the dialog. The marker is worked out
 * from the values whenever it is needed. The base class handles the latitude, and the derived
 * classes supply the marker, the colours and the meaning of the axes.
 */
#include "filterdlg/mask/SkinColorPickers.h"

#include <algorithm>

#include "model/ParameterIds.h"
#include "toolkit/core/GenericDialog.h"

namespace vx {
namespace {

using Shape = SkinColorMarker::Shape;

constexpr int kPickerWidth = 180;
constexpr int kFieldComponentMax = 61440;  // the box stops short of white and of full saturation

// In the 16-bit scale of Hsl.
int ScaleHue(const CValue& hue, int value) {
    return CValueData(hue.GetId(), value).GetScaledValue(hue, true);
}

int ScaleComponent(const CValue& parameter) {
    return parameter.GetScaledValue(parameter, false);
}

}  // namespace

// The list must contain all four mask parameters. The members refer into it, so a drag writes
// straight to the live values.
CSkinColorPicker::CSkinColorPicker(CGenericControl* parent, CValueList& parameters, FourCCId ownId,
                                   CImageDataProvider& provider)
    : CFilterTrackBar(parent, {}, *parameters.FindValue(ownId)),
      CGenericHSLColorBed(provider),
      m_hue(*parameters.FindValue(param::kMaskHue)),
      m_saturation(*parameters.FindValue(param::kMaskSaturation)),
      m_luminance(*parameters.FindValue(param::kMaskLuminance)),
      m_latitude(*parameters.FindValue(param::kMaskLatitude)) {}

// Unconditional: the control's own value is only one of those that a drag changes.
void CSkinColorPicker::OnValueChanged() {
    GetDialog()->OnValueChanged(Urgency::Now, Controls::Update);
}

MaskColor CSkinColorPicker::GetColor() const {
    return {m_hue.GetValue(), m_saturation.GetValue(), m_luminance.GetValue(), m_latitude.GetValue()};
}

void CSkinColorPicker::UpdateValueControls() {
    // Compares with what the last paint showed, latitude included because it sets the marker's
    // size, so an unrelated change costs no repaint.
    if (m_shownColor != GetColor()) Update();
}

void CSkinColorPicker::OnLButtonDown(Point point) {
    // A press outside the marker counts as a grip on its body with no offset, so the marker's
    // centre comes to the pointer.
    m_grip = GetMarker().GripAt(point).value_or(MarkerGrip{});
    // An edge waits for the first move: its extra pixel could otherwise change the latitude on a
    // mere click.
    if (m_grip.zone == MarkerZone::Body) Drag(point);
    ShowAndReport(point);
}

// Counts on being called only while the button is held, since it applies the last grip without
// testing for capture.
void CSkinColorPicker::OnMouseMove(Point point) {
    Drag(point);
    ShowAndReport(point);
}

void CSkinColorPicker::OnLButtonUp(Point point) {
    if (m_grip.zone == MarkerZone::Body) Drag(point);
    ShowAndReport(point);
}

void CSkinColorPicker::Drag(Point point) {
    if (m_grip.zone == MarkerZone::Body) return MoveMarker(point - m_grip.offset);
    const SkinColorMarker marker = GetMarker();
    const int reach = marker.ReachAfterDrag(m_grip, point);
    // At width 180 an edge 40 pixels from the centre gives latitude 45 in the square (40 * 200 /
    // 174) and 114 in the band, before clamping.
    m_latitude.SetValue(m_latitude.Clamp(ReachToLatitude(GetBoxSize(), marker.shape, reach)));
}

void CSkinColorPicker::MoveMarker(Point center) {
    SetValue(GetValueObject()->Clamp(XToValue(GetBoxSize(), center.x, GetMaximum())));
}

void CSkinColorPicker::ShowAndReport(Point point) {
    OnSetCursor(point);
    Invalidate();
    OnValueChanged();
}

bool CSkinColorPicker::OnSetCursor(Point point) {
    SetMouseCursor(ChooseCursor(point));
    return true;
}

CursorId CSkinColorPicker::ChooseCursor(Point point) const {
    if (!IsEnabled()) return CursorId::Arrow;
    // During a drag the held part decides, so the cursor keeps its shape when the pointer leaves
    // the edge.
    const std::optional<MarkerGrip> grip = IsCaptured() ? m_grip : GetMarker().GripAt(point);
    if (!grip) return CursorId::Point;
    switch (grip->zone) {
    case MarkerZone::LeftEdge:
    case MarkerZone::RightEdge: return CursorId::SizeWE;
    case MarkerZone::TopEdge:
    case MarkerZone::BottomEdge: return CursorId::SizeNS;
    case MarkerZone::Body: break;
    }
    return IsCaptured() ? CursorId::Grab : CursorId::Hand;
}

void CSkinColorPicker::OnPaint(ControlDraw& dc) {
    m_shownColor = GetColor();
    const CBufferScope buffer(dc);
    const Rect field = GetClientRect().Inflated(-1, -1);
    dc.DrawBoxFrame(GetClientRect(), IsEnabled(), BoxRelief::Raised, GetBackgroundColor(dc));
    Render(dc, field);
    DrawMarker(dc, field);
}

void CSkinColorPicker::DrawMarker(ControlDraw& dc, const Rect& field) const {
    const Color activeColor = IsHot() ? dc.GetFieldColor() : Darken(dc.GetFieldColor());
    const Color color = IsEnabled() ? activeColor : dc.GetDisabledTextColor();
    const SkinColorMarker marker = GetMarker();
    const Rect frame = marker.GetFrame(field);
    dc.DrawFrame(frame, color);

    const Rect center = Rect::At(marker.center, {1, 1});
    // Draws a small cross, 5 or 3 pixels wide and 5 high; clipping to the frame keeps it inside a
    // marker with little reach.
    dc.FillRect(Intersection(center.Inflated(marker.shape == Shape::Square ? 2 : 1, 0), frame), color);
    dc.FillRect(Intersection(center.Inflated(0, 2), frame), color);
}

CSkinColorBox::CSkinColorBox(CGenericControl* parent, CValueList& parameters, CImageDataProvider& provider)
    : CSkinColorPicker(parent, parameters, param::kMaskLuminance, provider) {
    SetPreferredSize(kPickerWidth, 90);
}

SkinColorMarker CSkinColorBox::GetMarker() const {
    const Size box = GetBoxSize();
    // At 180 x 90 and with maxima of 100, luminance 50, saturation 50 and latitude 20 give the
    // centre (89, 44) and reach 17. The reach depends on the width alone, which keeps the marker
    // square.
    return {.shape = Shape::Square,
            .center = {ValueToX(box, m_luminance.GetValue(), m_luminance.GetMax()),
                       ValueToY(box, m_saturation.GetValue(), m_saturation.GetMax())},
            .reach = LatitudeToReach(box, Shape::Square, m_latitude.GetValue())};
}

void CSkinColorBox::MoveMarker(Point center) {
    CSkinColorPicker::MoveMarker(center);
    m_saturation.SetValue(m_saturation.Clamp(YToValue(GetBoxSize(), center.y, m_saturation.GetMax())));
}

Hsl CSkinColorBox::GetColorAt(Size field, Point point) const {
    // In a field of 178 x 88 the top row has saturation 61440 and the bottom row 698. Render skips
    // an empty field, so neither division is by zero.
    return {.hue = ScaleHue(m_hue, m_hue.GetValue()),
            .saturation = (field.height - point.y) * kFieldComponentMax / field.height,
            .lightness = point.x * kFieldComponentMax / field.width};
}

CSkinColorHueBox::CSkinColorHueBox(CGenericControl* parent, CValueList& parameters,
                                   CImageDataProvider& provider)
    : CSkinColorPicker(parent, parameters, param::kMaskHue, provider) {
    SetPreferredSize(kPickerWidth, 20);
}

SkinColorMarker CSkinColorHueBox::GetMarker() const {
    const Size box = GetBoxSize();
    return {.shape = Shape::Band,
            .center = {ValueToX(box, m_hue.GetValue(), m_hue.GetMax()), box.height / 2},
            .reach = LatitudeToReach(box, Shape::Band, m_latitude.GetValue())};
}

Hsl CSkinColorHueBox::GetColorAt(Size field, Point point) const {
    // The point's height plays no part, so each column has one colour; x stays below the width,
    // which keeps the hue under its maximum.
    return {.hue = ScaleHue(m_hue, point.x * m_hue.GetMax() / field.width),
            .saturation = ScaleComponent(m_saturation),
            .lightness = ScaleComponent(m_luminance)};
}

}  // namespace vx
