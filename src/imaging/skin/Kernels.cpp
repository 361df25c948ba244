#include "imaging/skin/Kernels.h"

namespace vx {

Kernels ChooseKernels() {
    return {};
}

}  // namespace vx
