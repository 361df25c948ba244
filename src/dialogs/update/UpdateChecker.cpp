#include "dialogs/update/UpdateChecker.h"

#include <tuple>

#include "dialogs/update/UpdateServer.h"
#include "model/Preferences.h"
#include "model/Texts.h"
#include "platform/Boundary.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/Files.h"
#include "platform/Module.h"

namespace vx {
namespace {

constexpr int kWatchIntervalMs = 500;

int GetCurrentHour() {
    return static_cast<int>(GetCurrentTimeSeconds() / 3600);
}

HttpRequest MakeRequest() {
    const UpdateServer server = GetUpdateServer();
    return {server.host, server.port, FormatUpdateRequest(GetProductVersion()), kUpdateUserAgent};
}

// An update renames the module that it replaces, because a loaded one cannot be deleted.
void RemoveReplacedModule() {
    const std::wstring module = GetModuleFilePath();
    if (!module.empty()) std::ignore = RemoveFile(module + L".old");
}

}  // namespace

CUpdateChecker::CUpdateChecker(CGenericDialog& owner)
    : m_owner(owner), m_dialog(owner.GetPreferences(), [this] { CheckNow(); }) {}

void CUpdateChecker::StartScheduledCheck() {
    RemoveReplacedModule();
    if (IsUpdateCheckDue(m_owner.GetPreferences(), GetCurrentHour())) CheckNow();
}

void CUpdateChecker::CheckNow() {
    m_timer.Start(kWatchIntervalMs);
    const bool started =
        m_timer.IsRunning() && GuardBoundary("starting the update check", [this] { StartRequest(); });
    m_dialog.SetStatus({started ? UpdateCheckState::Checking : UpdateCheckState::Failed});
}

void CUpdateChecker::StartRequest() {
    m_answer = std::make_shared<CUpdateAnswer>();
    m_request.emplace(MakeRequest(),
                      [answer = m_answer](std::string_view piece) { return answer->Read(piece); });
}

// Runs from the start of a check until its outcome has been shown, or is not worth showing.
void CUpdateChecker::OnTimer() {
    if (m_request) {
        if (!m_request->IsFinished()) return;
        m_dialog.SetStatus(ReadAnswer());
        m_request.reset();
    }
    if (m_dialog.GetStatus().state != UpdateCheckState::UpdateAvailable) return m_timer.Stop();
    if (m_dialog.HasWindow() || CanInterruptOwner()) ShowDialog();
}

UpdateStatus CUpdateChecker::ReadAnswer() const {
    return m_request->Succeeded() ? m_answer->GetStatus(GetProductVersion())
                                  : UpdateStatus{UpdateCheckState::Failed};
}

// Not in the middle of a drag, a menu or another dialog. Reporting saves the preferences, which a dialog may
// have changed without the user's OK so far.
bool CUpdateChecker::CanInterruptOwner() const {
    return m_owner.HasWindow() && IsWindowEnabled(m_owner.GetWindow()) && !GetCapture();
}

void CUpdateChecker::ShowDialog() {
    if (m_dialog.GetStatus().state == UpdateCheckState::UpdateAvailable) {
        m_timer.Stop();
        RecordReport();
    }
    if (!m_dialog.HasWindow()) m_dialog.DoModal(&m_owner, text::kUpdateTitle);
}

// The user has not asked for this save, so its failure is not theirs to hear of.
void CUpdateChecker::RecordReport() {
    CPreferences& preferences = m_owner.GetPreferences();
    preferences.SetValue(pref::kLastUpdateCheck, GetCurrentHour());
    if (!preferences.WritePreferences()) DebugPrint("Vellumatrix: saving the preferences failed\r\n");
}

}  // namespace vx
