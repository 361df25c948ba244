#pragma once

#include <memory>

#include "app/ApplicationFunction.h"
#include "host/HostSuites.h"
#include "host/abi/Records.h"
#include "model/SettingsFolder.h"

namespace vx {

class CApplication;

// The part of a call that needs Windows and the real user. The native tests have one of their own.
class CModuleEnvironment {
public:
    // False when the host refuses to tell where the module is.
    [[nodiscard]] virtual bool LocateModule(CHostSuites& suites, abi::PluginRef plugin) = 0;
    virtual CSettingsFolder GetSettingsFolder() = 0;
    virtual std::unique_ptr<CApplicationFunction> CreateProduct(CApplication& application,
                                                                CHostSuites& suites,
                                                                abi::PluginRef plugin) = 0;

protected:
    ~CModuleEnvironment() = default;
};

// One call of the entry point. Nothing outlives it: the application is gone and every suite released when
// it returns. `result` is written only on failure.
void DispatchSelector(CModuleEnvironment& environment, abi::Selector selector, void* record,
                      abi::OSErr* result) noexcept;

}  // namespace vx
