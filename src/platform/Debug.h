#pragma once

namespace vx {

// Writes one printf-style message, cut to 511 characters, to the debugger output. Any thread; never
// allocates.
[[gnu::format(printf, 1, 2)]] void DebugPrint(const char* format, ...) noexcept;

}  // namespace vx
