#include "toolkit/core/GenericContainer.h"

#include <iterator>

#include "toolkit/core/GenericDialog.h"

namespace vx {
namespace {

// By index, because a child may add or delete siblings.
template <typename Visit>
void ForEachChild(const CGenericControl& parent, Visit visit) {
    for (int i = 0; i < parent.GetChildCount(); ++i) visit(*parent.GetChild(i));
}

// Hands each control that takes part its rectangle; returns the length of the stack.
template <typename Controls, typename Take>
int Stack(const Controls& controls, CStackLayout layout, Take take) {
    for (std::ptrdiff_t i = 0; i < std::ssize(controls); ++i) {
        CGenericControl& control = *controls[layout.RunsBackwards() ? std::ssize(controls) - 1 - i : i];
        if (control.IsExcluded()) continue;
        Placement placement = control.GetPlacement();
        placement.size = {control.GetLayoutWidth(), control.GetLayoutHeight()};
        if (const std::optional<Rect> rect = layout.Place(placement)) take(control, *rect);
    }
    return layout.GetLength();
}

void Place(CGenericControl& control, const Rect& rect) {
    control.SetRect(rect);
}

}  // namespace

void LayoutControls(std::span<CGenericControl* const> controls, const Rect& bounds, Arrangement arrangement,
                    int spacing) {
    Stack(controls, {bounds, arrangement, spacing}, Place);
}

void CGenericContainer::LayoutChildren(const Rect& bounds, Arrangement arrangement, int spacing) {
    Stack(GetChildren(), {bounds, arrangement, spacing}, Place);
}

int CGenericContainer::MeasureChildren(Arrangement arrangement, int spacing) const {
    return Stack(GetChildren(), {Rect{}, arrangement, spacing}, [](CGenericControl&, const Rect&) {});
}

void CGenericContainer::EnableChildren(bool enabled) {
    ForEachChild(*this, [=](CGenericControl& child) { child.Enable(enabled); });
}

void CGenericContainer::OnCreate(bool update) {
    ForEachChild(*this, [=](CGenericControl& child) { child.OnCreate(update); });
    if (GetDialog() && GetDialog() != this) GetDialog()->AddToControlList(*this);
}

void CGenericContainer::Update() {
    ForEachChild(*this, [](CGenericControl& child) { child.Update(); });
}

void CGenericContainer::UpdateValueControls() {
    ForEachChild(*this, [](CGenericControl& child) { child.UpdateValueControls(); });
}

void CGenericContainer::Show(bool visible) {
    CGenericControl::Show(visible);
    ForEachChild(*this, [=](CGenericControl& child) { child.Show(visible); });
}

void CGenericContainer::Enable(bool enabled) {
    CGenericControl::Enable(enabled);
    EnableChildren(enabled);
}

void CGenericContainer::SetDrawingEnabled(bool enabled) {
    CGenericControl::SetDrawingEnabled(enabled);
    ForEachChild(*this, [=](CGenericControl& child) { child.SetDrawingEnabled(enabled); });
}

void CGenericContainer::Invalidate(bool updateNow, bool erase) {
    CGenericControl::Invalidate(updateNow, erase);
    ForEachChild(*this, [=](CGenericControl& child) { child.Invalidate(updateNow, false); });
}

}  // namespace vx
