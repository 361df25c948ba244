#pragma once

#include <string>

#include "platform/Win32.h"

namespace vx {

// The one tooltip window of a dialog. It asks the dialog procedure for each text as it is about to show.
class CTooltips {
public:
    // The window belongs to the dialog's and goes with it. Without it the other calls do nothing.
    void Create(HWND dialog);

    void AddTool(HWND control);
    void RemoveTool(HWND control);
    // Switching off hides the tip that is showing, and keeps the one that is on its way from showing.
    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    // Has the tip that is showing ask for its text again.
    void Refresh();

    // Keeps a text for the tooltip window, which reads it after the request has returned.
    wchar_t* Lend(std::wstring text);

private:
    void SendTool(UINT message, HWND control);

    HWND m_dialog = nullptr;
    HWND m_window = nullptr;
    std::wstring m_text;
    bool m_active = true;
};

}  // namespace vx
