#pragma once

namespace vx {

// The mouse cursors of the toolkit. The values are resource ids.
enum class CursorId {
    // The module's own; resources/art/ holds the sources.
    Point = 128,  // a pointing finger
    Hand = 129,   // an open hand: this can be dragged
    Grab = 130,   // a closed hand: this is being dragged
    ZoomIn = 133,
    ZoomOut = 134,
    SizeWE = 137,
    SizeNS = 138,
    Sample = 139,     // a dropper
    SampleAlt = 140,  // a dropper with a plus

    // The system's.
    Arrow = 32512,
    IBeam = 32513,
    SizeNWSE = 32642,
};

void SetMouseCursor(CursorId cursor);

}  // namespace vx
