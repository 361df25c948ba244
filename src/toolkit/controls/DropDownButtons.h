#pragma once

#include "toolkit/controls/PushButton.h"

namespace vx {

class CGenericDropDown;

// A button that is a part of a drop-down, which gets its clicks, the wheel and the keys.
class CDropDownButton : public CPushButton {
public:
    explicit CDropDownButton(CGenericDropDown* dropDown);

    bool IsTabStop() const override { return true; }
    bool IsMouseOver() const override;
    void OnLButtonUp(Point point) override;
    void OnClick(Point point) override;
    void OnMouseWheel(Point point, int delta) override;
    bool OnKeyDown(int key) override;
    bool OnKeyUp(int key) override;

protected:
    CGenericDropDown& GetDropDown() const { return m_dropDown; }

private:
    CGenericDropDown& m_dropDown;
};

// The arrow at the right end of every drop-down.
class CMenuButton final : public CDropDownButton {
public:
    using CDropDownButton::CDropDownButton;

private:
    void DrawFace(ControlDraw& dc, const Rect& rect) override;
};

// The face of a combo drop-down: it names the selected entry.
class CSelectionButton final : public CDropDownButton {
public:
    explicit CSelectionButton(CGenericDropDown* dropDown);

    void UpdateCaption();
};

}  // namespace vx
