#pragma once

#include <span>
#include <vector>

#include "platform/Geometry.h"

namespace vx {

inline constexpr int kTabScrollStep = 50;

// What decides where the tabs of a bar go.
struct TabRow {
    Size barSize;
    int firstTabX = 0;
    bool closable = false;
    int selectedIndex = -1;
};

// In the bar's coordinates, before scrolling.
struct TabPlace {
    Rect tab;
    Rect caption;
    Rect cross;  // empty when the tab shows none
};

// Stands the tabs on the bar's bottom edge. Of several closable tabs each has a cross while they all fit,
// otherwise only the selected one.
std::vector<TabPlace> PlaceTabs(const TabRow& row, std::span<const int> captionWidths);

// The scroll offset, whole steps away from `offset` or 0, that brings a tab into view. Where the bar is too
// narrow for that, the tab's left edge wins.
int ScrollOffsetForTab(const Rect& tab, int barWidth, int offset);

}  // namespace vx
