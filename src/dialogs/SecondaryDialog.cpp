/*
 * Sizes a window and lays out its content once the base has created it, and writes the
 * preferences, naming the file in a message on failure.
 */
#include "dialogs/SecondaryDialog.h"

#include "model/Preferences.h"
#include "model/Texts.h"
#include "toolkit/core/MessageBox.h"

namespace vx {

void CSecondaryDialog::OnCreate(bool update) {
    CFormDialog::OnCreate(update);
    SetSize(m_clientSize.width, m_clientSize.height);
    LayoutContent();
}

bool CSecondaryDialog::StorePreferences() const {
    if (GetPreferences().WritePreferences()) return true;
    ShowFailure(*this, text::kPreferencesNotWritten + GetPreferences().GetFilePath());
    return false;
}

}  // namespace vx
