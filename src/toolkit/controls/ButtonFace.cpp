#include "toolkit/controls/ButtonFace.h"

#include <algorithm>

namespace vx {
namespace {

constexpr int kGap = 2;

}  // namespace

ButtonFaceLayout SplitButtonFace(const Rect& face, ImagePosition position, bool centeredCaption) {
    const int inset = centeredCaption ? kGap : 0;
    Rect image = face;
    Rect caption = face;
    switch (position) {
    case ImagePosition::Left:
        image.left += inset;
        image.right = std::min(face.right, image.left + face.Height());
        caption.left = image.right + kGap;
        break;
    case ImagePosition::Above:
        image.top += inset;
        image.bottom = std::min(face.bottom, image.top + face.Width());
        caption.top = image.bottom + kGap;
        break;
    case ImagePosition::Right:
        image.right -= inset;
        image.left = std::max(face.left, image.right - face.Height());
        caption.right = image.left - kGap;
        break;
    }
    return {image, caption};
}

}  // namespace vx
