#pragma once

#include <memory>

#include "toolkit/controls/Label.h"
#include "toolkit/controls/ValueDropDownBox.h"
#include "toolkit/params/FilterParameterButton.h"

namespace vx {

// A caption and a box that opens a menu of values, 23 pixels high. A choice is reported, and then the
// control's command is sent.
class CFilterDropDown : public CFilterParameterButton {
public:
    // An enumeration brings its items along.
    CFilterDropDown(CGenericControl* parent, std::wstring_view caption, CValue& parameter);
    CFilterDropDown(CGenericControl* parent, std::wstring_view caption, int& integer);

    // The item's value is its index.
    void AddItem(std::wstring_view text) { m_box->AddIndexedEntry(text); }
    void AddItemWithValue(std::wstring_view text, int value) { m_box->AddEntry(text, value); }
    void AddSeparator() { m_box->AddEmptyEntry(); }
    void ClearItems() { m_box->ClearEntries(); }

    // Where the box starts: 80 at first, with or without a caption. Counts from the next layout.
    CFilterDropDown& SetLabelWidth(int width) {
        m_labelWidth = width;
        return *this;
    }

    void SetRect(const Rect& rect) override;
    void OnPaint(ControlDraw& dc) override;
    void OnClick(Point point) override;
    void OnMouseWheel(Point point, int delta) override;
    bool OnKeyDown(int key) override;

protected:
    // For a subclass that is bound to nothing because its box keeps the value elsewhere:
    // SetBox(std::make_unique<CMyBox>(*this, *this)), before adding any items.
    CFilterDropDown(CGenericControl* parent, std::wstring_view caption, const CValueHolder& binding = {});
    void SetBox(std::unique_ptr<CValueDropDownBox> box) { m_box = std::move(box); }

private:
    void MoveSelection(SelectionMove move);
    void ReportChoice(Point point);

    int m_labelWidth = 80;
    CLabel m_label{*this};
    std::unique_ptr<CValueDropDownBox> m_box;
};

}  // namespace vx
