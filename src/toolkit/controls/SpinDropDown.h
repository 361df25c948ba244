#pragma once

#include <string_view>

#include "toolkit/controls/GenericDropDown.h"

namespace vx {

// A drop-down with two buttons on its face that step without opening the list. A button with auto-repeat
// steps on the press and while it is held; one without, on the click.
class CSpinDropDown : public CGenericDropDown {
public:
    explicit CSpinDropDown(CGenericControl* parent, std::wstring_view caption = {});

    // The right half of the face, and the left half.
    CPushButton& GetPreviousButton() const { return m_previousButton; }
    CPushButton& GetNextButton() const { return m_nextButton; }
    // Of all three buttons.
    void SetButtonKind(ButtonKind kind);
    // Enables each button that has somewhere to go.
    void UpdateSpinButtons();

    void SetRect(const Rect& rect) override;
    void Enable(bool enabled) override;

protected:
    virtual void SpinPrevious() = 0;
    virtual void SpinNext() = 0;
    virtual bool CanSpinPrevious() const = 0;
    virtual bool CanSpinNext() const = 0;
    // Whether the list can be opened.
    virtual bool CanSpin() const { return CanSpinPrevious() || CanSpinNext(); }

private:
    CPushButton& m_nextButton;
    CPushButton& m_previousButton;
};

}  // namespace vx
