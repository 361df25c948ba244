#pragma once

#include <array>
#include <cstdint>

#include "host/abi/Suites.h"

namespace vx {

// The suites that one call from the host has acquired. Each is acquired when it is first needed, and all
// are released when the call ends.
class CHostSuites {
public:
    explicit CHostSuites(const abi::BasicSuite* basic) : m_basic(basic) {}
    ~CHostSuites();
    CHostSuites(const CHostSuites&) = delete;
    CHostSuites& operator=(const CHostSuites&) = delete;

    // Null when the host has no basic suite or refuses this one.
    template <typename Suite>
    [[nodiscard]] const Suite* Acquire() {
        return static_cast<const Suite*>(Acquire(Suite::kName, Suite::kVersion));
    }

private:
    struct HeldSuite {
        const char* name = nullptr;  // null while the entry is free
        std::int32_t version = 0;
        const void* suite = nullptr;
    };

    const void* Acquire(const char* name, std::int32_t version);

    const abi::BasicSuite* m_basic;
    std::array<HeldSuite, 4> m_held;  // one for each suite that abi/Suites.h names
};

// What a suite's result becomes in the host's 16-bit result slot, which cannot hold a four-character code.
constexpr abi::OSErr ToOSErr(abi::SPErr result) {
    const auto narrowed = static_cast<abi::OSErr>(result);
    return narrowed == result ? narrowed : abi::kHostInsufficient;
}

}  // namespace vx
