#include "host/Selectors.h"

#include <new>

#include "host/HostError.h"
#include "host/PSPluginApplication.h"
#include "host/PlaneTransfer.h"
#include "host/Scripting.h"
#include "platform/Boundary.h"

namespace vx {
namespace {

abi::OSErr HandleAbout(CModuleEnvironment& environment, const abi::AboutRecord& record) {
    CHostSuites suites(record.sSPBasic);
    if (!environment.LocateModule(suites, record.plugInRef)) return abi::kHostInsufficient;

    CPSPluginApplication application(nullptr, suites, environment.GetSettingsFolder());
    application.AttachProductFunctions(environment.CreateProduct(application, suites, record.plugInRef));
    application.ShowAbout();
    return abi::kNoError;
}

// The whole picture is read, filtered and written in this one call.
abi::OSErr HandleFilterStart(CModuleEnvironment& environment, abi::FilterRecord& record,
                             CHostSuites& suites) {
    // The engine mixes input and result by the selection itself: a host that did it again would blend
    // every partly selected pixel twice. Without the mask that is left to the host.
    if (record.haveMask) record.autoMask = false;
    if (record.progressProc) record.progressProc(0, 100);
    // Only the cursor's looks depend on this, so a refusal does not matter.
    if (record.propertyProcs && record.propertyProcs->set)
        record.propertyProcs->set(abi::kHostSignature, abi::kWatchSuspension, 0, 1, nullptr);

    CPSPluginApplication application(&record, suites, environment.GetSettingsFolder());
    application.AttachProductFunctions(environment.CreateProduct(application, suites, record.plugInRef));
    return application.RunForHost();
}

abi::OSErr HandleFilterCall(CModuleEnvironment& environment, abi::Selector selector,
                            abi::FilterRecord& record) {
    CHostSuites suites(record.sSPBasic);
    if (!environment.LocateModule(suites, record.plugInRef)) return abi::kHostInsufficient;

    switch (selector) {
    case abi::Selector::Prepare: record.bufferSpace = record.maxSpace = 0; break;
    case abi::Selector::Start: return HandleFilterStart(environment, record, suites);
    case abi::Selector::Continue: ClearRequest(record); break;
    default: break;
    }
    return abi::kNoError;
}

abi::OSErr HandleCall(CModuleEnvironment& environment, abi::Selector selector, void* record) {
    try {
        if (selector == abi::Selector::About)
            return HandleAbout(environment, *static_cast<const abi::AboutRecord*>(record));
        return HandleFilterCall(environment, selector, *static_cast<abi::FilterRecord*>(record));
    } catch (const CHostError& error) {
        return error.GetCode();
    } catch (const std::bad_alloc&) {
        return abi::kOutOfMemory;
    }
}

}  // namespace

void DispatchSelector(CModuleEnvironment& environment, abi::Selector selector, void* record,
                      abi::OSErr* result) noexcept {
    abi::OSErr error = abi::kBadFilterParameters;  // the host has no code for "something else went wrong"
    if (record) GuardBoundary("PluginMain", [&] { error = HandleCall(environment, selector, record); });
    // A run that failed has recorded nothing, so a descriptor left in the record is the one played to us,
    // which we may have had no chance to read.
    if (error && record && selector == abi::Selector::Start)
        DisposeOfDescriptor(*static_cast<const abi::FilterRecord*>(record));
    if (error && result) *result = error;
}

}  // namespace vx
