#pragma once

namespace vx::test {

// The environment variable through which a test's server tells the loopback module its port.
inline constexpr wchar_t kLoopbackPortVariable[] = L"VX_LOOPBACK_PORT";

}  // namespace vx::test
