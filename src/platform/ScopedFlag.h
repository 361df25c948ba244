#pragma once

#include <utility>

namespace vx {

// Raises a flag for the length of a scope, however that ends.
class CScopedFlag {
public:
    explicit CScopedFlag(bool& flag) : m_flag(flag), m_previous(std::exchange(flag, true)) {}
    ~CScopedFlag() { m_flag = m_previous; }
    CScopedFlag(const CScopedFlag&) = delete;
    CScopedFlag& operator=(const CScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

}  // namespace vx
