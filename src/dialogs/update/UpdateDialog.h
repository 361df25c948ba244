#pragma once

#include <functional>

#include "dialogs/SecondaryDialog.h"
#include "dialogs/update/UpdateProtocol.h"

namespace vx {

// Shows how the update check stands, offers to start it or to open the download page, and switches the
// automatic check on or off.
class CUpdateDialog final : public CSecondaryDialog {
public:
    CUpdateDialog(CPreferences& preferences, std::function<void()> checkNow);

    // Kept while the dialog is closed; an open one shows it at once.
    const UpdateStatus& GetStatus() const { return m_status; }
    void SetStatus(const UpdateStatus& status);

    void OnCreate(bool update) override;

private:
    void BuildContent() override;
    bool OnOK() override;

    void BuildInformation(CFilterParamGroup& group);
    void RefreshTexts();
    void OnButtonClick();

    std::function<void()> m_checkNow;
    UpdateStatus m_status;
    int m_checksAutomatically = 0;
    CFilterLabel* m_statusLabel = nullptr;
    CFilterLabel* m_newVersionLabel = nullptr;
    CPushButton* m_button = nullptr;
};

}  // namespace vx
