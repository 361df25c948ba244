#pragma once

#include "platform/Geometry.h"

namespace vx {

// Which side of the caption a button's image is on.
enum class ImagePosition { Left, Above, Right };

struct ButtonFaceLayout {
    Rect image;
    Rect caption;
};

// Gives the image a square of the face and the caption the rest.
ButtonFaceLayout SplitButtonFace(const Rect& face, ImagePosition position, bool centeredCaption);

}  // namespace vx
