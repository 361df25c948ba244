#pragma once

#include <optional>
#include <string>

#include "platform/Win32.h"

namespace vx {

class CGenericControl;

// The native side of a control: makes its child window and turns that window's messages into the control's
// hooks. Buttons, moves, the wheel and keys come through CModalLoop instead.
class CControlWindow {
public:
    static void Create(CGenericControl& control);
    static void Destroy(CGenericControl& control);
    // To the control's stored rectangle.
    static void Move(const CGenericControl& control);
    static std::wstring ChooseText(const CGenericControl& control);

    // Paints the control's whole window in its background colour.
    static void Erase(const CGenericControl& control, HDC device);
    // Catches up on a departure of the mouse that went unreported while the mouse was captured.
    static void RefreshHot(CGenericControl& control);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    // The answer, or none to let the message go on.
    static std::optional<LRESULT> Handle(CGenericControl& control, UINT message, WPARAM wParam,
                                         LPARAM lParam);
    // To the system.
    static LRESULT PassOn(CGenericControl& control, UINT message, WPARAM wParam, LPARAM lParam);
    static void Paint(CGenericControl& control);
    static void SetHot(CGenericControl& control, bool hot);
    static bool IsInOpenPopup(const CGenericControl& control, HWND window);
};

}  // namespace vx
