#pragma once

#include "toolkit/core/CommandId.h"

namespace vx {

// The command of a key of the main window, with exactly these modifiers; None when it has none.
CommandId FindShortcut(bool ctrl, bool shift, bool alt, int key);

}  // namespace vx
