/*
 * Converts between mask values and pixels, and tells which part of a marker a press has hit. A
 * picker builds a marker from its values, takes a grip from GripAt, and turns later pointer
 * positions back into values with ReachAfterDrag and the inverse functions. The divisions
 * truncate, so grips carry an extra pixel to offset the loss. Callers must clamp the values they
 * get.
 */
#include "filterdlg/mask/SkinColorMarker.h"

#include <algorithm>
#include <cstdlib>

namespace vx {
namespace {

using Shape = SkinColorMarker::Shape;

// The marker's centre keeps this far from the sides of the control.
constexpr int kNearInset = 2;
constexpr int kFarInset = 4;

// At least 1, because it is also a divisor. A width of 180 leaves 174 pixels, a height of 90
// leaves 84.
int GetTravel(int extent) {
    return std::max(extent - kNearInset - kFarInset, 1);
}

// The latitude at which the marker would reach across the whole travel.
int GetFullLatitude(Shape shape) {
    // At width 180 a latitude of 50 reaches 43 pixels in the square but 17 in the band.
    return shape == Shape::Square ? 200 : 500;
}

}  // namespace

// An edge is three pixels thick. At a corner the left or right one wins.
std::optional<MarkerGrip> SkinColorMarker::GripAt(Point point) const {
    const int x = point.x - center.x;
    const int y = point.y - center.y;
    const bool isSquare = shape == Shape::Square;
    if (std::abs(x) > reach + 1 || (isSquare && std::abs(y) > reach + 1)) return std::nullopt;

    // The extra 1 offsets truncation. At width 180 latitude 12 has reach 10; an edge held still
    // then measures 11, and 11 * 200 / 174 is 12 again, where 10 would give 11.
    if (x <= 1 - reach) return MarkerGrip{MarkerZone::LeftEdge, {x + reach + 1, 0}};
    if (x >= reach - 1) return MarkerGrip{MarkerZone::RightEdge, {x - reach - 1, 0}};
    if (isSquare && y <= 1 - reach) return MarkerGrip{MarkerZone::TopEdge, {0, y + reach + 1}};
    if (isSquare && y >= reach - 1) return MarkerGrip{MarkerZone::BottomEdge, {0, y - reach - 1}};
    return MarkerGrip{MarkerZone::Body, {x - 1, y - 1}};
}

int SkinColorMarker::ReachAfterDrag(const MarkerGrip& grip, Point point) const {
    const Point edge = point - grip.offset - center;
    switch (grip.zone) {
    case MarkerZone::LeftEdge: return std::max(-edge.x, 0);
    case MarkerZone::RightEdge: return std::max(edge.x, 0);
    case MarkerZone::TopEdge: return std::max(-edge.y, 0);
    case MarkerZone::BottomEdge: return std::max(edge.y, 0);
    case MarkerZone::Body: break;
    }
    return reach;
}

Rect SkinColorMarker::GetFrame(const Rect& field) const {
    const Rect square = Intersection(Rect::At(center, {1, 1}).Inflated(reach, reach), field);
    return shape == Shape::Square ? square : Rect{square.left, field.top + 1, square.right, field.bottom - 1};
}

int ValueToX(Size box, int value, int maximum) {
    return kNearInset + GetTravel(box.width) * value / maximum;
}

int XToValue(Size box, int x, int maximum) {
    return maximum * (x - kNearInset) / GetTravel(box.width);
}

int ValueToY(Size box, int value, int maximum) {
    return box.height - kFarInset - GetTravel(box.height) * value / maximum;
}

// In a height of 90, 50 of 100 lies at y = 44. Held by the body it is read at 45, and 100 * 43 /
// 85 gives 50 again.
int YToValue(Size box, int y, int maximum) {
    return maximum * (box.height - kNearInset - y) / (GetTravel(box.height) + 1);
}

int LatitudeToReach(Size box, Shape shape, int latitude) {
    return GetTravel(box.width) * latitude / GetFullLatitude(shape);
}

int ReachToLatitude(Size box, Shape shape, int reach) {
    return reach * GetFullLatitude(shape) / GetTravel(box.width);
}

}  // namespace vx
