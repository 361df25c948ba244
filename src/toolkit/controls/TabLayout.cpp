#include "toolkit/controls/TabLayout.h"

namespace vx {
namespace {

constexpr int kTabHeight = 21;
constexpr int kGap = 3;
constexpr int kCrossWidth = 15;
constexpr int kFitAllowance = 17;  // for each tab's cross and gap

int GetWidthWithoutCross(const TabRow& row, int captionWidth) {
    return captionWidth + (row.closable ? 11 : 13);
}

bool FitWithCrosses(const TabRow& row, std::span<const int> captionWidths) {
    int total = row.firstTabX;
    for (const int width : captionWidths) total += GetWidthWithoutCross(row, width) + kFitAllowance;
    return total <= row.barSize.width;
}

}  // namespace

std::vector<TabPlace> PlaceTabs(const TabRow& row, std::span<const int> captionWidths) {
    const int count = static_cast<int>(captionWidths.size());
    const bool canClose = row.closable && count > 1;
    const bool allFit = FitWithCrosses(row, captionWidths);
    const int bottom = row.barSize.height;
    const int top = bottom - kTabHeight;

    std::vector<TabPlace> places;
    places.reserve(count);
    int left = row.firstTabX;
    for (int index = 0; index < count; ++index) {
        const bool hasCross = canClose && (allFit || index == row.selectedIndex);
        const int captionRight = left + GetWidthWithoutCross(row, captionWidths[index]);
        const int right = captionRight + (hasCross ? kCrossWidth : 0);
        places.push_back({.tab = {left, top, right, bottom},
                          .caption = {left + (row.closable ? 5 : 2), top + 1, captionRight, bottom},
                          .cross = {captionRight, top + 1, right, bottom}});
        left = right + kGap;
    }
    return places;
}

int ScrollOffsetForTab(const Rect& tab, int barWidth, int offset) {
    while (tab.right - offset > barWidth) offset += kTabScrollStep;
    while (tab.left - offset < 0) offset -= kTabScrollStep;
    return std::max(offset, 0);
}

}  // namespace vx
