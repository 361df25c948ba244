#include "host/PSPluginApplication.h"

#include <memory>
#include <utility>

#include "host/HostError.h"
#include "host/ImagePSDataProvider.h"
#include "host/Scripting.h"
#include "platform/Boundary.h"

namespace vx {

CPSPluginApplication::CPSPluginApplication(abi::FilterRecord* record, CHostSuites& suites,
                                           CSettingsFolder settingsFolder)
    : CApplication(std::make_unique<CImagePSDataProvider>(record, suites), std::move(settingsFolder)),
      m_record(record),
      m_suites(suites) {}

abi::OSErr CPSPluginApplication::RunForHost() {
    const auto& provider = static_cast<const CImagePSDataProvider&>(GetDataProvider());
    if (!provider.HasFailed() && Run()) return abi::kNoError;
    return provider.HasFailed() ? provider.GetError() : abi::kUserCancelled;
}

CApplication::RunMode CPSPluginApplication::ReadHostParameters() {
    if (const abi::OSErr error = ReadScriptingParameters(*m_record, m_suites, GetSession()))
        throw CHostError(error);
    return WantsDialog(*m_record) ? RunMode::WithWindow : RunMode::Silent;
}

// The picture is finished by now, and an error result would make the host throw it away.
void CPSPluginApplication::WriteHostParameters() {
    GuardBoundary("recording the values", [&] {
        if (const abi::OSErr error = WriteScriptingParameters(*m_record, m_suites, GetSession()))
            DebugPrint("Vellumatrix: recording the values failed: %d\r\n", error);
    });
}

}  // namespace vx
