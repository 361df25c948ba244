#include "toolkit/controls/SelectionMove.h"

#include "platform/Win32.h"

namespace vx {

std::optional<SelectionMove> GetSelectionMove(int key) {
    switch (key) {
    case VK_UP: return SelectionMove::Previous;
    case VK_DOWN: return SelectionMove::Next;
    case VK_HOME: return SelectionMove::First;
    case VK_END: return SelectionMove::Last;
    default: return std::nullopt;
    }
}

}  // namespace vx
