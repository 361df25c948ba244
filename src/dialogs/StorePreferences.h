#pragma once

namespace vx {

class CGenericDialog;

// Writes the preferences for a dialog's OK. When that fails it tells the user, and the dialog should stay
// open.
[[nodiscard]] bool StorePreferences(const CGenericDialog& dialog);
// That message alone.
void ReportUnsavedPreferences(const CGenericDialog& dialog);

}  // namespace vx
