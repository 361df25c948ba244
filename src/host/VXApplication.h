#pragma once

#include "app/VXApplicationMeta.h"
#include "host/HostSuites.h"

namespace vx {

class CGenericDialog;
class CUpdateChecker;

// The whole product: the one class that knows all the windows. Windows only.
class CVXApplication final : public CVXApplicationMeta {
public:
    CVXApplication(CApplication& application, CHostSuites& suites, abi::PluginRef plugin)
        : CVXApplicationMeta(application), m_suites(suites), m_plugin(plugin) {}
    ~CVXApplication() override;

    [[nodiscard]] bool ShowAgreement() override;
    [[nodiscard]] bool RunFilterDialog() override;
    void ShowMainAbout() override;

    void ShowAbout() override;
    void ShowPreferences() override;
    void ShowUpdateDialog() override;
    void ShowHelp() override;
    void RedrawMainWindow() override;

private:
    class CWindowScope;

    // Comes before each window that stands over the host.
    void PrepareForWindows();

    CHostSuites& m_suites;
    abi::PluginRef m_plugin;
    // Both while the main window or the host's about box exists.
    CGenericDialog* m_window = nullptr;
    CUpdateChecker* m_updateChecker = nullptr;
};

}  // namespace vx
