#pragma once

#include "toolkit/params/FormDialog.h"

namespace vx {

// The base of every window but the main one: modal, of a fixed size, and centred on the monitor.
class CSecondaryDialog : public CFormDialog {
public:
    // Sizes the window and lays the content out.
    void OnCreate(bool update) override;

protected:
    CSecondaryDialog(CPreferences& preferences, Size clientSize)
        : CFormDialog(preferences), m_clientSize(clientSize) {}

    // Writes the preferences, for OK. When that fails it tells the user.
    [[nodiscard]] bool StorePreferences() const;

private:
    Size m_clientSize;
};

}  // namespace vx
