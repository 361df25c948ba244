#pragma once

// The texts of the user interface. The names of parameters, preferences and built-in presets stand in their
// own rows, in the tables of app/.

namespace vx::text {

// ---- Product ----

inline constexpr wchar_t kProductName[] = L"Vellumatrix";

// ---- Values and presets ----

inline constexpr wchar_t kOn[] = L"On";
inline constexpr wchar_t kOff[] = L"Off";
inline constexpr wchar_t kBuiltInPresetGroup[] = L"Generic Presets";

// ---- Application ----

// ---- Toolkit: names of keys ----

inline constexpr wchar_t kKeyEnter[] = L"Enter";
inline constexpr wchar_t kKeyLeft[] = L"Left";
inline constexpr wchar_t kKeyUp[] = L"Up";
inline constexpr wchar_t kKeyRight[] = L"Right";
inline constexpr wchar_t kKeyDown[] = L"Down";
inline constexpr wchar_t kKeyDelete[] = L"Delete";
inline constexpr wchar_t kKeyPlus[] = L"Plus";
inline constexpr wchar_t kKeyMinus[] = L"Minus";

// ---- Toolkit: dialogs and menus ----

inline constexpr wchar_t kRestartAdvice[] = L"\r\nPlease re-start the Hushgrain fiter.";

// ---- Toolkit: controls ----

// ---- Toolkit: parameter controls ----

inline constexpr wchar_t kOK[] = L"OK";
inline constexpr wchar_t kCancel[] = L"Cancel";

// ---- Main window ----

// ---- Preview ----

// ---- Pickers ----

// ---- Lists ----

// ---- Dialogs ----

// ---- About box and updates ----

}  // namespace vx::text
