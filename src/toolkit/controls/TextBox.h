#pragma once

#include <string>

#include "toolkit/core/GenericControl.h"

namespace vx {

// The system's edit field, with several lines. SetCaption sets its text.
class CTextBox : public CGenericControl {
public:
    using CGenericControl::CGenericControl;

    // What the field holds now. Read it before the dialog closes, in OnOK.
    std::wstring GetText() const;
    void SelectAll();

    const ControlWindowClass* GetWindowClass() const override { return &kEditWindowClass; }
    bool IsOwnerDrawn() const override { return false; }
    bool AcceptsMouse() const override { return true; }
    bool IsTabStop() const override { return true; }
};

}  // namespace vx
