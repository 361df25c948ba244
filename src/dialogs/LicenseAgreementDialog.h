#pragma once

#include "dialogs/SecondaryDialog.h"

namespace vx {

// Shows the licence agreement, a resource of the module. It records nothing.
class CLicenseAgreementDialog final : public CSecondaryDialog {
public:
    enum class Purpose {
        Accept,  // over the host, on the first run: OK means accepted
        View,    // over the about box
    };

    CLicenseAgreementDialog(CPreferences& preferences, Purpose purpose)
        : CSecondaryDialog(preferences, {500, 400}), m_purpose(purpose) {}

private:
    void BuildContent() override;
    bool IsTopLevel() const override { return m_purpose == Purpose::Accept; }

    Purpose m_purpose;
};

}  // namespace vx
