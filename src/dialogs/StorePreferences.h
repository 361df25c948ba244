#pragma once

namespace vx {

class CGenericDialog;

// Writes the preferences for a dialog's OK. When that fails it tells the user, and the dialog should stay
// open.
[[nodiscard]] bool StorePreferences(const CGenericDialog& dialog);

}  // namespace vx
