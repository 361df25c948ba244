#pragma once

#include "devhost/Host.h"
#include "imaging/skin/Kernels.h"

namespace bench {

// The module's code as linked into this program, without windows, and with the given stages in place of its
// own choice. The shipped module has no such switch. One at a time.
devhost::Module LinkedModule(const vx::Kernels& kernels);

}  // namespace bench
