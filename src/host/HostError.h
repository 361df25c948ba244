#pragma once

#include <exception>

#include "host/abi/Types.h"

namespace vx {

// Ends the call from the host, which gets the code as its result.
class CHostError final : public std::exception {
public:
    explicit CHostError(abi::OSErr code) : m_code(code) {}

    abi::OSErr GetCode() const { return m_code; }
    const char* what() const noexcept override { return "the host refused a service"; }

private:
    abi::OSErr m_code;
};

}  // namespace vx
