#pragma once

#include <string_view>

#include "toolkit/controls/DropDownButtons.h"
#include "toolkit/controls/DropDownPopup.h"
#include "toolkit/controls/PopupPlacement.h"
#include "toolkit/core/GenericContainer.h"

namespace vx {

// A label, when there is a caption, and an arrow button that opens a list in a window of its own. Subclasses
// fill the list, and put something on the face between the label and the arrow.
class CGenericDropDown : public CGenericContainer {
public:
    explicit CGenericDropDown(CGenericControl* parent, std::wstring_view caption = {});
    ~CGenericDropDown() override;

    CTreeControl& GetList() const { return m_popup.GetList(); }
    CGenericDialog& GetPopup() { return m_popup; }
    CMenuButton& GetMenuButton() const { return m_menuButton; }

    // The room for the label.
    void SetCaptionWidth(int width) { m_captionWidth = width; }
    // What the popup is asked to be, before its overhang: the drop-down's own width until it is set.
    int GetPopupWidth() const { return m_popupWidth != 0 ? m_popupWidth : GetRect().Width(); }
    void SetPopupWidth(int width) { m_popupWidth = width; }

    // Fills the list afresh. Called when the drop-down is created.
    virtual void BuildList() {}
    // Opening an open list fits it to its entries again.
    virtual void Open(bool open);
    bool IsOpen() const { return m_open; }
    // Sizes the popup for its entries.
    void PositionPopup(PopupMove move);

    void OnCreate(bool update) override;
    // Afterwards GetRect is what is left of `rect` beside the label.
    void SetRect(const Rect& rect) override;
    bool IsMouseOver() const override { return m_menuButton.IsMouseOver(); }
    void OnClick(Point point) override;
    void OnLButtonUp(Point) override { m_suppressClick = false; }
    void OnMouseWheel(Point point, int delta) override;
    bool OnKeyDown(int key) override;
    bool OnKeyUp(int key) override;

protected:
    // Adds controls to the popup, laid over its whole area. Insets on the list make room for them.
    virtual void BuildOptionsPanel(CGenericContainer& /*panel*/) {}
    // The list's selection has changed, perhaps to none. `byUser` is for a click on an entry, and for a step
    // by the drop-down's keys or wheel. Rebuilding the list here is fine, and frees `item`.
    virtual void OnSelect(const TreeItem* /*item*/, bool /*byUser*/) {}
    // False leaves the keyboard where it is when the list opens.
    virtual bool ListTakesFocus() const { return true; }

    // The drop-down less its arrow button.
    Rect GetFaceRect() const;
    // Closes the list because the user has turned to something else.
    void OnFocusLeft();

private:
    friend class CGenericDropDownDlg;

    void ShowPopup();
    void HidePopup();
    void Step(SelectionMove move);
    void OnListSelectionChanged(bool byUser);

    CGenericControl* m_label = nullptr;
    CMenuButton& m_menuButton;
    int m_captionWidth = 80;
    int m_popupWidth = 0;
    bool m_open = false;
    bool m_stepping = false;       // a key or the wheel is moving the selection
    bool m_leaving = false;        // the focus is on its way elsewhere
    bool m_suppressClick = false;  // the press that has just closed the list must not open it again
    CGenericDropDownDlg m_popup;
};

}  // namespace vx
