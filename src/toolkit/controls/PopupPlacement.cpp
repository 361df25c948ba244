#include "toolkit/controls/PopupPlacement.h"

#include <algorithm>

namespace vx {
namespace {

constexpr int kMaxPopupHeight = 2000;

}  // namespace

Size PopupPlacement::GetListLimit() const {
    const int room = std::max(workArea.bottom - dropDown.bottom, dropDown.top - workArea.top);
    return {workArea.Width() - trim.width, std::min(room, kMaxPopupHeight) - trim.height};
}

Rect PopupPlacement::Place(Size list, PopupMove move, Point currentCorner) const {
    const Size limit = GetListLimit();
    const Size size = {std::min(list.width, limit.width) + trim.width,
                       std::min(list.height, limit.height) + trim.height};
    if (move == PopupMove::Stay) return Rect::At(currentCorner, size);

    const int below = workArea.bottom - dropDown.bottom;
    const int above = dropDown.top - workArea.top;
    const int top = below < size.height && below < above ? dropDown.top - size.height : dropDown.bottom;

    int left = std::clamp(dropDown.left - kPopupOverhang, workArea.left, workArea.right - size.width);
    if (move == PopupMove::KeepLeftEdge) left = std::min(left, currentCorner.x);
    return Rect::At({left, top}, size);
}

}  // namespace vx
