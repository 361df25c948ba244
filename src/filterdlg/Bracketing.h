#pragma once

#include <optional>
#include <vector>

#include "model/Session.h"
#include "toolkit/core/CommandId.h"

namespace vx {

// How many previews a bracketing run shows, and how far their values lie apart.
struct BracketingSize {
    int count = 0;
    int step = 0;
};

// What the menus of the sliders offer. Each row has a command, counted on from the table's first.
inline constexpr BracketingSize kBracketingByPercent[] = {{3, 5},  {3, 10}, {3, 15}, {3, 20}, {3, 25},
                                                          {3, 30}, {5, 5},  {5, 10}, {5, 15}, {5, 20},
                                                          {7, 5},  {7, 10}, {7, 15}};
inline constexpr BracketingSize kBracketingBySteps[] = {{3, 2}, {3, 4}, {3, 6}, {3, 8}, {3, 10}, {5, 2},
                                                        {5, 4}, {5, 6}, {5, 8}, {7, 2}, {7, 4},  {7, 6}};

// Nothing for a command of neither table.
std::optional<BracketingSize> FindBracketingSize(CommandId id);

struct BracketingSeries {
    std::vector<int> values;  // rising, one for each tab
    int current = 0;          // the index of the parameter's present value
};

// Around the present value, or to one side of it where the range leaves no room on the other.
BracketingSeries PlanBracketing(const CValue& parameter, BracketingSize size);

// Changes a tab that is not being shown, as an undoable step of that tab.
void SetPreviewValue(CPreview& preview, const CValueList& definitions, FourCCId id, int value);

}  // namespace vx
