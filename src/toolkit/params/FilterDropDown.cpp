#include "toolkit/params/FilterDropDown.h"

#include "model/Value.h"

namespace vx {

CFilterDropDown::CFilterDropDown(CGenericControl* parent, std::wstring_view caption,
                                 const CValueHolder& binding)
    : CFilterParameterButton(parent, caption, binding),
      m_box(std::make_unique<CValueDropDownBox>(*this, *this)) {
    SetHeight(23);
}

CFilterDropDown::CFilterDropDown(CGenericControl* parent, std::wstring_view caption, CValue& parameter)
    : CFilterDropDown(parent, caption, CValueHolder(parameter)) {
    for (const std::wstring_view item : parameter.GetItemTexts()) AddItem(item);
}

CFilterDropDown::CFilterDropDown(CGenericControl* parent, std::wstring_view caption, int& integer)
    : CFilterDropDown(parent, caption, CValueHolder(integer)) {}

void CFilterDropDown::SetRect(const Rect& rect) {
    m_label.SetRect({0, 0, m_labelWidth, rect.Height()});
    m_box->SetRect({m_labelWidth, 0, rect.Width(), rect.Height()});
    CFilterParameterButton::SetRect(rect);
}

void CFilterDropDown::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    dc.FillRect(GetClientRect(), GetBackgroundColor(dc));
    m_box->OnPaint(dc);
    m_label.OnPaint(dc);
}

void CFilterDropDown::OnClick(Point point) {
    if (!m_box->HitTest(point)) return CFilterParameterButton::OnClick(point);
    const TWeakRef self(this);
    m_box->ShowPopup();
    if (!self) return;
    SetHot(false);  // the menu has swallowed the mouse's leaving
    ReportChoice(point);
}

void CFilterDropDown::OnMouseWheel(Point, int delta) {
    if (delta != 0) MoveSelection(GetWheelMove(delta));
}

bool CFilterDropDown::OnKeyDown(int key) {
    const std::optional<SelectionMove> move = GetSelectionMove(key);
    if (move) MoveSelection(*move);
    return move.has_value();
}

void CFilterDropDown::MoveSelection(SelectionMove move) {
    m_box->MoveSelection(move);
    ReportChoice(m_box->GetOwnerRect().Center());
}

void CFilterDropDown::ReportChoice(Point point) {
    const TWeakRef self(this);
    Invalidate();
    OnValueChanged();
    if (self) CFilterParameterButton::OnClick(point);
}

}  // namespace vx
