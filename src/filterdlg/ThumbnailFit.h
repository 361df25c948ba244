#pragma once

#include "platform/Geometry.h"

namespace vx {

// How the whole picture lies in the middle of a framed box.
struct ThumbnailFit {
    float scale = 1;  // one over the smallest whole number that makes it fit
    Rect rect;        // in the box; empty for a picture so thin that it is reduced to nothing
};

ThumbnailFit FitThumbnail(Size box, Size picture);

}  // namespace vx
