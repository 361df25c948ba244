#include "host/VXApplication.h"

#include "host/HostError.h"
#include "host/ModuleLocation.h"
#include "platform/Module.h"

namespace vx {

// The handle that the host named may be unloaded before its next call.
CVXApplication::~CVXApplication() {
    SetModuleInstance(nullptr);
}

bool CVXApplication::ShowAgreement() {
    PrepareForWindows();
    return false;
}

bool CVXApplication::RunFilterDialog() {
    PrepareForWindows();
    return false;
}

void CVXApplication::ShowMainAbout() {
    PrepareForWindows();
}

void CVXApplication::PrepareForWindows() {
    if (!AdoptModuleInstance(m_suites, m_plugin)) throw CHostError(abi::kHostInsufficient);
}

}  // namespace vx
