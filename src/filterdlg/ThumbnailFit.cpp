/*
 * Divides the picture's size by a whole number, never enlarging it, and centres the result in the
 * box.
 */
#include "filterdlg/ThumbnailFit.h"

#include <algorithm>

namespace vx {
namespace {

constexpr int kFrameAllowance = 4;

// The division rounds up: 4000 x 3000 in a box of 220 leaves room for 216, and 4215 / 216 gives
// 19. The two lower limits of 1 cover a tiny box and an empty picture.
float ChooseScale(Size box, Size picture) {
    const bool wide = picture.width > picture.height;
    const int side = wide ? picture.width : picture.height;
    const int room = std::max((wide ? box.width : box.height) - kFrameAllowance, 1);
    return 1 / static_cast<float>(std::max((side + room - 1) / room, 1));
}

}  // namespace

// Sizes and corner are cut to whole pixels: 4000 x 3000 in 220 x 220 becomes 210 x 157 at (4, 31).
ThumbnailFit FitThumbnail(Size box, Size picture) {
    const float scale = ChooseScale(box, picture);
    const float width = static_cast<float>(picture.width) * scale;
    const float height = static_cast<float>(picture.height) * scale;
    const Point corner{static_cast<int>((static_cast<float>(box.width) - width) / 2),
                       static_cast<int>((static_cast<float>(box.height) - height) / 2)};
    return {scale, Rect::At(corner, {static_cast<int>(width), static_cast<int>(height)})};
}

}  // namespace vx
