#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Tries one input, and aborts when it shows a fault. Each fuzzer defines it; libFuzzer or Replay.cpp calls
// it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace vx::test {

inline void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "Broken rule: %s\n", rule);
    std::abort();
}

}  // namespace vx::test
