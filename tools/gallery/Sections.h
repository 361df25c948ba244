#pragma once

namespace vx {

class CGenericContainer;
class CValueList;

// Each fills one column of the gallery with a family of controls. The column is kGalleryColumnWidth wide and
// stacks its children from the top.
inline constexpr int kGalleryColumnWidth = 290;

// Buttons, boxes and drop-downs.
void AddButtonsSection(CGenericContainer& column);
// Trees, as a list and as a grid, and their scroll bars.
void AddTreesSection(CGenericContainer& column);
// Tab bars.
void AddTabsSection(CGenericContainer& column);
// Groups, and the controls that are bound to a value. `parameters` are the product's and outlive the column.
void AddValuesSection(CGenericContainer& column, CValueList& parameters);

}  // namespace vx
