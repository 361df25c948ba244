/*
 * Fills the context menus of the sliders, the preview tabs and the preview from constant tables of
 * rows. Each FillMenu appends its tables in display order, so a separator at the end of one table
 * divides it from whatever is appended next. The slider menus finish with a bracketing submenu,
 * whose items are computed from a table of sizes. Keys that also stand in the table of
 * Shortcuts.cpp are written out in both places, so a change to one has to be repeated in the
 * other.
 */
#include "filterdlg/Menus.h"

#include <limits>
#include <string>

#include "filterdlg/Bracketing.h"
#include "model/Texts.h"

namespace vx {
namespace {

using enum Accelerator::Modifier;
using enum CommandId;

constexpr MenuRow kSliderHead[] = {
    {text::kMenuUndo, Undo, {Ctrl, 'Z'}},
    {text::kMenuRedo, Redo, {Ctrl, 'Y'}},
    kMenuSeparator,
    {text::kMenuSaveCustom, SaveSettings, {Ctrl, 'S'}},
    kMenuSeparator,
};

// No key belongs to this row; the empty accelerator is there so that the double-click text can
// follow it. Without a closing separator the row forms one block with the step rows appended after
// it.
constexpr MenuRow kZeroRow[] = {{text::kMenuSetToZero, SetToZero, {}, text::kMenuDoubleClick}};

constexpr MenuRow kStepRows[] = {
    {text::kMenuIncrease, IncreaseByTen, {Shift, VK_UP}},
    {text::kMenuDecrease, DecreaseByTen, {Shift, VK_DOWN}},
    kMenuSeparator,
};

// The same commands and keys as kStepRows under other texts, so the command's handler sees no
// difference between the two menus.
constexpr MenuRow kPercentStepRows[] = {
    {text::kMenuIncreasePercent, IncreaseByTen, {Shift, VK_UP}},
    {text::kMenuDecreasePercent, DecreaseByTen, {Shift, VK_DOWN}},
    kMenuSeparator,
};

// The Alt rows name the characters, whereas Shortcuts.cpp matches the same commands by virtual
// keys such as VK_OEM_COMMA and VK_OEM_4.
constexpr MenuRow kTabRows[] = {
    {text::kAddPreview, AddPreview, {Ctrl, 'N'}},
    {text::kMenuClosePreview, ClosePreview},
    {text::kMenuCloseOtherPreviews, CloseOtherPreviews},
    kMenuSeparator,
    {text::kMenuFirstPreview, FirstPreview, {Alt, '<'}},
    {text::kMenuLastPreview, LastPreview, {Alt, '>'}},
    {text::kMenuPreviousPreview, PreviousPreview, {Alt, '['}},
    {text::kMenuNextPreview, NextPreview, {Alt, ']'}},
    kMenuSeparator,
    {text::kBracketing, Bracketing},
};

// CVellumatrixFilter::OnCommand handles the matte and mask colour rows itself and passes the
// others on to its base class.
constexpr MenuRow kViewRows[] = {
    {text::kMenuZoomIn, ZoomIn, {Ctrl, VK_OEM_PLUS}},
    {text::kMenuZoomOut, ZoomOut, {Ctrl, VK_OEM_MINUS}},
    kMenuSeparator,
    {text::kMenuBestFit, ZoomBestFit, {Ctrl, '0'}},
    {L"10%", Zoom10},
    {L"25%", Zoom25},
    {L"50%", Zoom50},
    {L"100%", Zoom100, {Ctrl | Alt, '0'}},
    {L"200%", Zoom200},
    {L"400%", Zoom400},
    {L"800%", Zoom800},
    kMenuSeparator,
    {text::kMenuFullWindow, FullWindow, {Ctrl | Alt, 'F'}},
    {text::kMenuSplitHorizontally, SplitHorizontally, {Ctrl | Alt, 'H'}},
    {text::kMenuSplitVertically, SplitVertically, {Ctrl | Alt, 'V'}},
    kMenuSeparator,
    {text::kMenuMatteNone, MatteNone, {Ctrl | Shift, 'N'}},
    {text::kMenuMatteWhite, MatteWhite, {Ctrl | Shift, 'W'}},
    {text::kMenuMatteBlack, MatteBlack, {Ctrl | Shift, 'B'}},
    kMenuSeparator,
    {text::kPickMaskColor, PickMaskColor},
    {text::kExpandMaskColor, ExpandMaskColor},
};

// Leaves out the series whose count times step exceeds `widest`.
void AppendBracketing(CContextMenu& menu, std::span<const BracketingSize> sizes, CommandId first,
                      const wchar_t* unit, int widest = std::numeric_limits<int>::max()) {
    CContextMenu subMenu;
    // An item's id is `first` plus its row in `sizes`. CommandId must therefore keep that many
    // consecutive values free from `first` on.
    for (int i = 0; i < std::ssize(sizes); ++i) {
        const auto [count, step] = sizes[i];
        // Rows of equal count have to be neighbours in `sizes`, since a separator is placed
        // wherever the count differs from the row before.
        if (i > 0 && count != sizes[i - 1].count) subMenu.AppendSeparator();
        // A skipped row still uses up its id, so an id stands for the same row in a menu with a
        // limit and in one without. With a limit of 30, a count of 3 and a step of 10 would stay,
        // while 4 and 10 would go.
        if (count * step > widest) continue;
        subMenu.AppendItem(std::to_wstring(count) + text::kMenuPreviewsAndStep + std::to_wstring(step) + unit,
                           static_cast<int>(first) + i);
    }
    menu.AppendSubMenu(text::kBracketing, std::move(subMenu));
}

}  // namespace

void C1237ContextMenuProvider::FillMenu(CContextMenu& menu) {
    menu.Append(kSliderHead);
    menu.Append(kZeroRow);
    menu.Append(kPercentStepRows);
    AppendBracketing(menu, kBracketingByPercent, FirstBracketByPercent, L"%");
}

void C1239ContextMenuProvider::FillMenu(CContextMenu& menu) {
    menu.Append(kSliderHead);
    menu.Append(kZeroRow);
    menu.Append(kStepRows);
    AppendBracketing(menu, kBracketingBySteps, FirstBracketBySteps, L"");
}

void C1240ContextMenuProvider::FillMenu(CContextMenu& menu) {
    constexpr int kWidestSeries = 30;
    menu.Append(kSliderHead);
    menu.Append(kStepRows);
    AppendBracketing(menu, kBracketingBySteps, FirstBracketBySteps, L"", kWidestSeries);
}

void C1255ContextMenuProvider::FillMenu(CContextMenu& menu) {
    menu.Append(kTabRows);
}

void C1259ContextMenuProvider::FillMenu(CContextMenu& menu) {
    menu.Append(kViewRows);
}

}  // namespace vx
