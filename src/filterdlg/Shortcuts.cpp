/*
 * Finds the command for a key press by searching a constant table from the top.
 */
#include "filterdlg/Shortcuts.h"

#include "toolkit/core/ContextMenu.h"

namespace vx {
namespace {

using enum Accelerator::Modifier;
using enum CommandId;

// The number pad has virtual keys of its own, so zooming in, out, to best fit and to 100% takes
// two rows each.
constexpr struct {
    int modifiers;
    int key;
    CommandId command;
} kShortcuts[] = {
    {Ctrl, 'Z', Undo},
    {Ctrl, 'Y', Redo},
    {Ctrl, 'N', AddPreview},
    {Ctrl, 'S', SaveSettings},
    {Ctrl | Alt, 'F', FullWindow},
    {Ctrl | Alt, 'H', SplitHorizontally},
    {Ctrl | Alt, 'V', SplitVertically},
    {Ctrl, VK_OEM_PLUS, ZoomIn},
    {Ctrl, VK_ADD, ZoomIn},
    {Ctrl, VK_OEM_MINUS, ZoomOut},
    {Ctrl, VK_SUBTRACT, ZoomOut},
    {Ctrl, '0', ZoomBestFit},
    {Ctrl, VK_NUMPAD0, ZoomBestFit},
    {Ctrl | Alt, '0', Zoom100},
    {Ctrl | Alt, VK_NUMPAD0, Zoom100},
    {Alt, VK_OEM_COMMA, FirstPreview},
    {Alt, VK_OEM_PERIOD, LastPreview},
    {Alt, VK_OEM_4, PreviousPreview},  // [
    {Alt, VK_OEM_6, NextPreview},      // ]
    {Ctrl | Shift, 'N', MatteNone},
    {Ctrl | Shift, 'W', MatteWhite},
    {Ctrl | Shift, 'B', MatteBlack},
};

}  // namespace

CommandId FindShortcut(bool ctrl, bool shift, bool alt, int key) {
    // The modifiers are compared as one combined number, so an extra one prevents a match: Ctrl+N
    // gives AddPreview, but Ctrl+Shift+N gives MatteNone.
    const int modifiers = (ctrl ? Ctrl : 0) | (shift ? Shift : 0) | (alt ? Alt : 0);
    for (const auto& row : kShortcuts)
        if (row.modifiers == modifiers && row.key == key) return row.command;
    return None;
}

}  // namespace vx
