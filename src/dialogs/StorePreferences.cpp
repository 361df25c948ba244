#include "dialogs/StorePreferences.h"

#include "model/Preferences.h"
#include "model/Texts.h"
#include "platform/Files.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/MessageBox.h"

namespace vx {

bool StorePreferences(const CGenericDialog& dialog) {
    if (dialog.GetPreferences().WritePreferences()) return true;
    ReportUnsavedPreferences(dialog);
    return false;
}

void ReportUnsavedPreferences(const CGenericDialog& dialog) {
    const std::wstring folder = dialog.GetPreferences().GetSettingsFolder().GetPath();
    ShowFailure(dialog, text::kPreferencesNotWritten + JoinPath(folder, kPreferencesFileName));
}

}  // namespace vx
