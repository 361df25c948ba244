#pragma once

#include <utility>

#include "toolkit/controls/PushButton.h"

namespace vx {

// The cross on a tab. It has no window: the tab bar places it in the bar's own coordinates, paints it, sets
// it hot and hands it the mouse. A click is only noted, so that the bar can close the tab, and the cross with
// it, after the cross has finished.
class CTabCloseButton final : public CPushButton {
public:
    explicit CTabCloseButton(CGenericControl* tabBar) : CPushButton(tabBar) {}

    void SetPressed(bool pressed) { m_pressed = pressed; }
    // True once for each click.
    bool TakeClick() { return std::exchange(m_clicked, false); }

    bool IsPressed() const override { return m_pressed; }
    bool IsEnabled() const override { return GetParent()->IsEnabled(); }
    const ControlWindowClass* GetWindowClass() const override { return nullptr; }
    void OnClick(Point) override { m_clicked = true; }

private:
    void DrawBackground(ControlDraw&, const Rect&) override {}
    void DrawFace(ControlDraw& dc, const Rect& rect) override;

    bool m_pressed = false;
    bool m_clicked = false;
};

}  // namespace vx
