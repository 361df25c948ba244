#pragma once

#include <optional>
#include <string_view>

#include "platform/Win32.h"

// The dialog procedure of every window of the toolkit; the module exports it.
extern "C" __declspec(dllexport) INT_PTR CALLBACK
    HushgrainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

namespace vx {

class CGenericDialog;

// The native side of a dialog: makes its window and answers that window's messages.
class CDialogWindow {
public:
    // Hidden and empty. A failure is reported to the user.
    [[nodiscard]] static bool Create(CGenericDialog& dialog, HWND owner, std::wstring_view title);

    // The answer, or none to leave the message to the system.
    static std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static std::optional<LRESULT> HandleWhileRunning(CGenericDialog& dialog, UINT message, WPARAM wParam,
                                                     LPARAM lParam);
    static void OnDestroyed(CGenericDialog& dialog);
    static void OnActivate(CGenericDialog& dialog, bool active);
    static std::optional<LRESULT> OnCaptionActivate(const CGenericDialog& dialog, LPARAM region);
    static void OnCaptureChanged(CGenericDialog& dialog, HWND holder);
    static void OnNotify(CGenericDialog& dialog, NMHDR& header);
};

}  // namespace vx
