/*
 * Fills a gallery column with sample buttons, boxes and drop-downs in their various looks.
 * AddButtonsSection() adds the three groups in turn, and samples that share a line sit in a CRow,
 * which gives its children equal widths. Two of the drop-downs build their own lists by overriding
 * BuildList(). CStepDropDown also keeps a step number, which can be changed from its list or its
 * two spin buttons.
 */
#include <string>

#include "gallery/Sections.h"
#include "toolkit/controls/ComboDropDown.h"
#include "toolkit/controls/EditDropDown.h"
#include "toolkit/controls/SpinDropDown.h"
#include "toolkit/controls/StaticBox.h"

namespace vx {
namespace {

constexpr int kRowHeight = 23;

// Shares its width out evenly.
class CRow final : public CGenericContainer {
public:
    explicit CRow(CGenericControl* parent, int height = kRowHeight) : CGenericContainer(parent) {
        SetHeight(height);
    }

    void SetRect(const Rect& rect) override {
        constexpr int kSpacing = 4;
        CGenericContainer::SetRect(rect);
        // n children have n - 1 gaps, so one gap is added before dividing and one taken off each
        // share: a width of 200 with three children gives 204 / 3 - 4 = 64, and 3 * 64 + 2 * 4 is
        // 200 again. A remainder of the division is left unused.
        for (const auto& child : GetChildren())
            child->SetWidth((rect.Width() + kSpacing) / GetChildCount() - kSpacing);
        LayoutChildren(rect, Arrangement::LeftToRight, kSpacing);
    }
};

// Stays disabled when the dialog enables everything.
class CDisabledButton final : public CPushButton {
public:
    using CPushButton::CPushButton;
    bool IsEnabled() const override { return false; }
};

class CLookDropDown final : public CComboDropDown {
public:
    explicit CLookDropDown(CGenericControl* parent) : CComboDropDown(parent, L"Combo") {}

    void BuildList() override {
        for (const wchar_t* name : {L"Portraits", L"Groups"}) {
            TreeItem& group = GetList().GetRoot().AddChild(name);
            group.header = true;
            group.selectable = false;
            group.SetExpanded(true);
            group.AddChild(L"Gentle").secondText = L"Evens the skin out and keeps every pore.";
            group.AddChild(L"Polished");
        }
        GetList().SetSelection(GetList().GetRoot().GetChild(0)->GetChild(0), SelectionNotice::Moved);
    }
};

class CStepDropDown final : public CSpinDropDown {
public:
    CStepDropDown(CGenericControl* parent, ButtonKind kind) : CSpinDropDown(parent) {
        SetButtonKind(kind);
        // The next button steps back and the previous one steps on, to match SpinNext() and
        // SpinPrevious() below.
        GetNextButton().SetImages(ThemeBitmap::Undo, ThemeBitmap::UndoDisabled).SetTooltip(L"Step Back");
        GetPreviousButton().SetImages(ThemeBitmap::Redo, ThemeBitmap::RedoDisabled).SetTooltip(L"Step On");
    }

    void BuildList() override {
        // Each item's value equals its index, 0 to 59. GoTo() finds an item by index and
        // OnSelect() reads the step from the value, so the two must stay equal.
        for (int step = 0; step <= kLastStep; ++step)
            GetList().GetRoot().AddChild(L"Step " + std::to_wstring(step), step);
        GoTo(0);
    }

private:
    static constexpr int kLastStep = 59;

    // Every change of step goes through here, so that the number, the list and the buttons agree.
    // It needs the list built and a step from 0 to 59.
    void GoTo(int step) {
        m_step = step;
        GetList().SetSelection(GetList().GetRoot().GetChild(step));
        UpdateSpinButtons();
    }

    // With no item, the current step is selected again.
    void OnSelect(const TreeItem* item, bool) override {
        GoTo(item ? static_cast<int>(item->value) : m_step);
    }
    void SpinPrevious() override { GoTo(m_step + 1); }
    void SpinNext() override { GoTo(m_step - 1); }
    // SpinPrevious() and SpinNext() check no limits themselves; the two ends of the range are
    // given here.
    bool CanSpinPrevious() const override { return m_step < kLastStep; }
    bool CanSpinNext() const override { return m_step > 0; }

    int m_step = 0;
};

void AddButtons(CGenericContainer& column) {
    auto& kinds = column.Add<CRow>();
    kinds.Add<CPushButton>(L"Framed");
    kinds.Add<CPushButton>(L"Flat").SetButtonKind(ButtonKind::Flat);
    kinds.Add<CPushButton>(L"Plain").SetButtonKind(ButtonKind::Plain);

    auto& states = column.Add<CRow>();
    states.Add<CPushButton>(L"Default").SetChecked(true);
    states.Add<CDisabledButton>(L"Disabled");
    states.Add<CDisabledButton>().SetImages(ThemeBitmap::PickColor, ThemeBitmap::PickColorDisabled);

    auto& images = column.Add<CRow>();
    images.Add<CPushButton>(L"Left").SetImages(ThemeBitmap::Undo);
    images.Add<CPushButton>(L"Right").SetImages(ThemeBitmap::Redo).SetImagePosition(ImagePosition::Right);
    images.Add<CPushButton>().SetImages(ThemeBitmap::PickColor);
}

void AddBoxes(CGenericContainer& column) {
    auto& pictures = column.Add<CRow>(44);
    pictures.Add<CStaticBox>(L"Logo", ThemeBitmap::ProductLogo);
    auto& icons = pictures.Add<CRow>();
    icons.Add<CStaticBox>(L"Bracketing", ThemeBitmap::Bracketing);
    icons.Add<CStaticBox>(L"Warning", ThemeBitmap::Warning);

    column.Add<CTextBox>(L"A text box\r\nwith two lines").SetHeight(44);
}

void AddDropDowns(CGenericContainer& column) {
    column.Add<CLookDropDown>().SetHeight(kRowHeight);

    auto& editable = column.Add<CEditDropDown>(L"Editable");
    editable.SetHeight(kRowHeight);
    // The names are out of order and in mixed case, so the list shows how SortItems() treats both.
    for (const wchar_t* name : {L"beta", L"Beige", L"Alpha"}) editable.AddItem(name);
    editable.SortItems();

    auto& spinners = column.Add<CRow>();
    for (const ButtonKind kind : {ButtonKind::Framed, ButtonKind::Flat, ButtonKind::Plain})
        spinners.Add<CStepDropDown>(kind);
}

}  // namespace

void AddButtonsSection(CGenericContainer& column) {
    AddButtons(column);
    AddBoxes(column);
    AddDropDowns(column);
}

}  // namespace vx
