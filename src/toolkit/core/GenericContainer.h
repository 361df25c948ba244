#pragma once

#include <span>

#include "toolkit/core/GenericControl.h"

namespace vx {

// A control that lays out its children and passes every change of state on to them.
class CGenericContainer : public CGenericControl {
public:
    using CGenericControl::CGenericControl;

    // Places the children that are neither excluded nor aligned by hand.
    void LayoutChildren(const Rect& bounds, Arrangement arrangement, int spacing);
    // How long that stack would be, in its own direction; 0 when nothing would be placed.
    int MeasureChildren(Arrangement arrangement, int spacing) const;

    virtual void EnableChildren(bool enabled);

    // Creates the children but no window of its own. One that wants a window calls
    // CGenericControl::OnCreate first; the children's windows then lie inside it.
    void OnCreate(bool update) override;
    void Update() override;
    void UpdateValueControls() override;
    void Show(bool visible) override;
    void Enable(bool enabled) override;
    void SetDrawingEnabled(bool enabled) override;
    void Invalidate(bool updateNow = true, bool erase = false) override;
};

// LayoutChildren for a chosen few, such as a row of buttons.
void LayoutControls(std::span<CGenericControl* const> controls, const Rect& bounds, Arrangement arrangement,
                    int spacing);

}  // namespace vx
