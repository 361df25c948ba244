#include "toolkit/controls/DropDownButtons.h"

#include <string>

#include "toolkit/controls/GenericDropDown.h"
#include "toolkit/core/Mouse.h"
#include "toolkit/draw/Triangle.h"

namespace vx {

CDropDownButton::CDropDownButton(CGenericDropDown* dropDown) : CPushButton(dropDown), m_dropDown(*dropDown) {}

// Not the hot flag, which lags behind a quick mouse.
bool CDropDownButton::IsMouseOver() const {
    return GetScreenRect().Contains(GetCursorPosition());
}

void CDropDownButton::OnLButtonUp(Point point) {
    CPushButton::OnLButtonUp(point);
    m_dropDown.OnLButtonUp(point);
}

void CDropDownButton::OnClick(Point point) {
    m_dropDown.OnClick(point);
}

void CDropDownButton::OnMouseWheel(Point point, int delta) {
    m_dropDown.OnMouseWheel(point, delta);
}

bool CDropDownButton::OnKeyDown(int key) {
    return m_dropDown.OnKeyDown(key);
}

bool CDropDownButton::OnKeyUp(int key) {
    return m_dropDown.OnKeyUp(key);
}

void CMenuButton::DrawFace(ControlDraw& dc, const Rect& rect) {
    DrawDownTriangle(dc, rect, GetInkColor(dc));
}

CSelectionButton::CSelectionButton(CGenericDropDown* dropDown) : CDropDownButton(dropDown) {
    SetTextAlign(TextAlign::Left);
}

void CSelectionButton::UpdateCaption() {
    std::wstring caption = L"  ";
    if (const TreeItem* selection = GetDropDown().GetList().GetSelection()) caption += selection->caption;
    if (caption == GetCaption()) return;
    SetCaption(caption);
    Invalidate();
}

}  // namespace vx
