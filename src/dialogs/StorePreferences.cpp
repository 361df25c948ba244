#include "dialogs/StorePreferences.h"

#include "model/Preferences.h"
#include "model/Texts.h"
#include "platform/Files.h"
#include "toolkit/core/GenericDialog.h"
#include "toolkit/core/MessageBox.h"

namespace vx {

bool StorePreferences(const CGenericDialog& dialog) {
    const CPreferences& preferences = dialog.GetPreferences();
    if (preferences.WritePreferences()) return true;
    ShowFailure(dialog, text::kPreferencesNotWritten +
                            JoinPath(preferences.GetSettingsFolder().GetPath(), kPreferencesFileName));
    return false;
}

}  // namespace vx
