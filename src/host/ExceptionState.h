#pragma once

// The C++ library keeps a few words for each thread that throws, and the module supplies the room for them.
// Left to itself, the library allocates that room at a thread's first throw, ends the process if that fails,
// and never gives back the handles and the thread-local slot that come with it.

namespace vx {

// For a thread that is ending.
void ReleaseExceptionState() noexcept;

}  // namespace vx
