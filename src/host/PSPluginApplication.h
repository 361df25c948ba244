#pragma once

#include "app/Application.h"
#include "host/HostSuites.h"
#include "host/abi/Records.h"

namespace vx {

// The application inside the host: its picture is the host's, and its values travel in the scripting
// descriptor.
class CPSPluginApplication final : public CApplication {
public:
    // `record` is null in the about call. It and the suites must outlive the application.
    CPSPluginApplication(abi::FilterRecord* record, CHostSuites& suites, CSettingsFolder settingsFolder);

    // Run, with the outcome as the host wants it: its own first error, else cancelled or success.
    [[nodiscard]] abi::OSErr RunForHost();

private:
    RunMode ReadHostParameters() override;
    void WriteHostParameters() override;

    abi::FilterRecord* m_record;
    CHostSuites& m_suites;
};

}  // namespace vx
