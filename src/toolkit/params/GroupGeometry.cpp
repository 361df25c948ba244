/*
 * Does the arithmetic for a group's parts and keeps no result. The caption height is worked out
 * first and handed to the other three methods, which take it as given.
 */
#include "toolkit/params/GroupGeometry.h"

namespace vx {

int GroupGeometry::GetCaptionHeight(bool hasCaptionControls) const {
    if (!HasCaptionBar()) return 0;
    switch (style) {
    case CaptionStyle::Bar: return 26;
    case CaptionStyle::LightBar: return 22;
    case CaptionStyle::Title: return hasCaptionControls ? 32 : 26;
    case CaptionStyle::None: break;
    }
    return 0;
}

Rect GroupGeometry::GetContentRect(const Rect& group, int captionHeight) const {
    const int sides = IsPadded() ? padding : 0;
    Rect content = group;
    // Side padding lies across the stacking direction: a top-down group 200 wide with padding 5
    // has its content from 5 to 195. Directions other than these two get neither padding nor
    // leading space here.
    if (direction == Arrangement::TopDown) {
        content = content.Inflated(-sides, 0);
        content.top += leadingSpace;
    } else if (direction == Arrangement::LeftToRight) {
        content = content.Inflated(0, -sides);
        content.left += leadingSpace;
    }
    content.top += captionHeight;
    return content;
}

Rect GroupGeometry::GetCaptionStripRect(const Rect& group, int captionHeight) const {
    const Rect bar{group.left, group.top, group.right, group.top + captionHeight};
    if (style == CaptionStyle::Bar) return {bar.left, bar.top + 1, bar.right - 2, bar.bottom - 1};
    if (style == CaptionStyle::Title) return {bar.left, bar.top + 3, bar.right - 1, bar.bottom - 4};
    return bar;
}

Rect GroupGeometry::GetExpanderRect(const Rect& group, int captionHeight) const {
    // A solid bar of 26 gives a square of 25 that starts one pixel down.
    const int side = captionHeight - 1;
    return Rect::At({group.left, group.top + (style == CaptionStyle::LightBar ? 0 : 1)}, {side, side});
}

}  // namespace vx
