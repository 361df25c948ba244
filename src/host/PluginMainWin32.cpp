/*
 * Connects the host and Windows to the module. Each PluginMain call builds a new environment,
 * which DispatchSelector asks for the module's location, the settings folder and the product.
 * DllMain frees C++ runtime memory as threads end and the module is unloaded.
 */
#include <memory>

#include "host/ExceptionState.h"
#include "host/ModuleLocation.h"
#include "host/Selectors.h"
#include "host/VXApplication.h"
#include "platform/Files.h"
#include "platform/Win32.h"

// Frees the pool that the C++ library sets aside, on every load, for throwing when memory has run out.
namespace __gnu_cxx {
void __freeres();
}

namespace vx {
namespace {

class CWindowsEnvironment final : public CModuleEnvironment {
public:
    bool LocateModule(CHostSuites& suites, abi::PluginRef plugin) override {
        return AdoptModuleFilePath(suites, plugin);
    }
    CSettingsFolder GetSettingsFolder() override { return CSettingsFolder(GetUserDataFolder()); }
    std::unique_ptr<CApplicationFunction> CreateProduct(CApplication& application, CHostSuites& suites,
                                                        abi::PluginRef plugin) override {
        return std::make_unique<CVXApplication>(application, suites, plugin);
    }
};

}  // namespace
}  // namespace vx

extern "C" void PluginMain(vx::abi::Selector selector, void* record, std::intptr_t* /*data*/,
                           vx::abi::OSErr* result) {
    vx::CWindowsEnvironment environment;
    vx::DispatchSelector(environment, selector, record, result);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, void* processIsEnding) {
    if (reason == DLL_THREAD_DETACH) vx::ReleaseExceptionState();
    // The last argument is null when the module is unloaded from a running process. When the
    // process itself is ending it is not null, and the pool is left to the system.
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) __gnu_cxx::__freeres();
    return TRUE;
}
