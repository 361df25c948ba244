#pragma once

#include "host/HostSuites.h"

// What the host says about where the module lives, checked and passed on to platform/Module.h. Where the
// answer is of no use, the loader's own holds. Both return false when the host refuses the suite.

namespace vx {

[[nodiscard]] bool AdoptModuleFilePath(CHostSuites& suites, abi::PluginRef plugin) noexcept;

// Only windows need the handle, so a run without one never asks for it.
[[nodiscard]] bool AdoptModuleInstance(CHostSuites& suites, abi::PluginRef plugin) noexcept;

}  // namespace vx
