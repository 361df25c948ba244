#pragma once

#include <optional>

#include "platform/Geometry.h"

// The geometry of the two skin-colour pickers. Points count from the top-left corner of the control, whose
// size is `box`. Values run from 0, and those computed here may lie outside their parameter's range.

namespace vx {

enum class MarkerZone { Body, LeftEdge, RightEdge, TopEdge, BottomEdge };

// What a press has taken hold of. The offset keeps the marker from jumping to the pointer.
struct MarkerGrip {
    MarkerZone zone = MarkerZone::Body;
    Point offset;
};

// The marker's centre is the colour, and its reach to each side the latitude.
struct SkinColorMarker {
    enum class Shape { Square, Band };  // a band is as high as the box and has no top or bottom edge

    Shape shape = Shape::Square;
    Point center;
    int reach = 0;

    // None more than one pixel outside the marker.
    std::optional<MarkerGrip> GripAt(Point point) const;
    // With a gripped edge dragged to the point; 0 when that is past the centre.
    int ReachAfterDrag(const MarkerGrip& grip, Point point) const;
    // Clipped to the colour field.
    Rect GetFrame(const Rect& field) const;
};

int ValueToX(Size box, int value, int maximum);
int XToValue(Size box, int x, int maximum);
// The value grows upwards.
int ValueToY(Size box, int value, int maximum);
int YToValue(Size box, int y, int maximum);
int LatitudeToReach(Size box, SkinColorMarker::Shape shape, int latitude);
int ReachToLatitude(Size box, SkinColorMarker::Shape shape, int reach);

}  // namespace vx
