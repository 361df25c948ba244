#pragma once

#include "platform/Geometry.h"
#include "toolkit/core/Layout.h"

namespace vx {

enum class CaptionStyle {
    Bar = 0,       // a solid bar across the top
    LightBar = 1,  // a light body in a raised frame
    Title = 2,     // a dark panel with a large title over an etched line
    None = 3,      // a black outline
};

// How a parameter group divides its rectangle between the caption bar and the children.
struct GroupGeometry {
    CaptionStyle style = CaptionStyle::Bar;
    Arrangement direction = Arrangement::TopDown;
    int leadingSpace = 0;
    int spacing = 2;
    int padding = 5;
    bool titled = false;
    // Even without a title. Hidden, it takes the padding, the background and the frame with it.
    bool captionVisible = true;
    bool alwaysPadded = false;

    bool HasCaptionBar() const { return titled && captionVisible; }
    bool IsPadded() const { return captionVisible || alwaysPadded; }
    // What a stack takes beyond its children: the leading space before them and the padding after.
    int GetStackOverhead() const { return leadingSpace + (IsPadded() ? padding : 0); }
    int GetCaptionHeight(bool hasCaptionControls) const;
    Rect GetContentRect(const Rect& group, int captionHeight) const;
    Rect GetCaptionStripRect(const Rect& group, int captionHeight) const;
    // The square at the left of the bar that collapses the group.
    Rect GetExpanderRect(const Rect& group, int captionHeight) const;
};

}  // namespace vx
