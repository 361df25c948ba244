#include "toolkit/controls/TabCloseButton.h"

namespace vx {
namespace {

constexpr int kCrossSize = 5;  // from the first pixel to the last
constexpr int kFrameDistance = 3;

}  // namespace

void CTabCloseButton::DrawFace(ControlDraw& dc, const Rect& rect) {
    const int push = m_pressed ? 1 : 0;
    const int x = rect.left + push + (rect.Width() - kCrossSize) / 2;
    const int y = rect.top + push + (rect.Height() - kCrossSize) / 2 - 1;
    const Color color = GetInkColor(dc);

    dc.DrawLine({x, y}, {x + kCrossSize, y + kCrossSize}, color);
    dc.DrawLine({x + kCrossSize, y}, {x, y + kCrossSize}, color);
    if (IsHot()) {
        const Rect cross = Rect::At({x, y}, {kCrossSize + 1, kCrossSize + 1});
        dc.DrawFrame(cross.Inflated(kFrameDistance, kFrameDistance), color);
    }
}

}  // namespace vx
