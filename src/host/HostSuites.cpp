#include "host/HostSuites.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace vx {

CHostSuites::~CHostSuites() {
    for (const HeldSuite& held : m_held) {
        if (held.name) m_basic->ReleaseSuite(held.name, held.version);
    }
}

const void* CHostSuites::Acquire(const char* name, std::int32_t version) {
    if (!m_basic) return nullptr;
    const auto entry = std::ranges::find_if(
        m_held, [name](const HeldSuite& held) { return !held.name || std::string_view(held.name) == name; });
    assert(entry != m_held.end());
    if (!entry->name) {
        const void* suite = nullptr;
        if (m_basic->AcquireSuite(name, version, &suite) != 0) return nullptr;
        *entry = {name, version, suite};
    }
    return entry->suite;
}

}  // namespace vx
