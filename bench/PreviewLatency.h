#pragma once

#include <functional>

#include "devhost/Host.h"

namespace bench {

// Has `run` call the module with its window, in which a user zooms to 100 %, moves a slider step by step and
// presses OK. Returns the median time, in seconds, from a key press to the end of the paint that shows its
// result.
double MeasurePreviewLatency(devhost::Module module, const std::function<void(const devhost::Module&)>& run);

}  // namespace bench
