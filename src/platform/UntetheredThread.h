#pragma once

#include <functional>

#include "platform/UniqueHandle.h"

namespace vx {

// Starts a thread that nobody need join, for a call into the system that may not return in time. It keeps the
// module loaded until it ends, even if the host unloads it meanwhile, so `body` must own all that it uses.
// Null when the system refuses. Windows only.
UniqueKernelHandle StartUntetheredThread(std::function<void()> body);

}  // namespace vx
