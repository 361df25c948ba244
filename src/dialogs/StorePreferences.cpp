/*
 * Writes the preferences of a dialog and, on failure, names their file in a message, which can
 * also be shown without a write attempt.
 */
#include "dialogs/StorePreferences.h"

#include "model/Preferences.h"
#include "model/Texts.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/MessageBox.h"

namespace vx {

bool StorePreferences(const CGenericDialog& dialog) {
    if (dialog.GetPreferences().WritePreferences()) return true;
    ReportUnsavedPreferences(dialog);
    return false;
}

void ReportUnsavedPreferences(const CGenericDialog& dialog) {
    ShowFailure(dialog, text::kPreferencesNotWritten + dialog.GetPreferences().GetFilePath());
}

}  // namespace vx
