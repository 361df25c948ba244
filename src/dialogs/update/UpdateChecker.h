#pragma once

#include <memory>
#include <optional>

#include "dialogs/update/HttpGet.h"
#include "dialogs/update/UpdateDialog.h"
#include "platform/Timer.h"

namespace vx {

// Asks the maker's server for a newer build, at most once in its life, and shows the answer in the update
// dialog. It lives beside a window, on the host's thread. Destroying it ends a check without delay.
class CUpdateChecker final {
public:
    // The dialog opens over `owner`, which must outlive the checker.
    explicit CUpdateChecker(CGenericDialog& owner);

    // Checks if the preferences say that it is time. An update that is found opens the dialog unasked.
    void StartScheduledCheck();
    // Modal.
    void ShowDialog();

private:
    void CheckNow();
    void StartRequest();
    void OnTimer();
    UpdateStatus ReadAnswer() const;
    bool CanInterruptOwner() const;
    void RecordReport();

    CGenericDialog& m_owner;
    CUpdateDialog m_dialog;
    std::shared_ptr<CUpdateAnswer> m_answer;  // shared with the request, which may outlive the checker
    std::optional<CHttpGet> m_request;
    CFunctionTimer m_timer{[this] { OnTimer(); }};  // watches a check from the host's thread
};

}  // namespace vx
