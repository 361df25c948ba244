#include "toolkit/controls/SpinDropDown.h"

#include <functional>
#include <utility>

namespace vx {
namespace {

class CSpinDropDownButton final : public CPushButton {
public:
    CSpinDropDownButton(CGenericControl* parent, std::function<void()> spin)
        : CPushButton(parent), m_spin(std::move(spin)) {}

    void OnLButtonDown(Point point) override {
        m_secondHalf = false;
        CPushButton::OnLButtonDown(point);
        if (GetAutoRepeat()) m_spin();
    }

    // A double click steps once, as one click does: its second half steps neither on the press nor on the
    // release.
    void OnLButtonDblClk(Point point) override {
        m_secondHalf = true;
        CPushButton::OnLButtonDblClk(point);
    }

    void OnClick(Point) override {
        if (!GetAutoRepeat() && !m_secondHalf) m_spin();
    }

private:
    std::function<void()> m_spin;
    bool m_secondHalf = false;
};

void EnableAndRedraw(CGenericControl& button, bool enabled) {
    if (button.IsEnabled() == enabled) return;
    button.Enable(enabled);
    button.Invalidate();
}

}  // namespace

CSpinDropDown::CSpinDropDown(CGenericControl* parent, std::wstring_view caption)
    : CGenericDropDown(parent, caption),
      m_nextButton(Add<CSpinDropDownButton>([this] {
          if (CanSpinNext()) SpinNext();
      })),
      m_previousButton(Add<CSpinDropDownButton>([this] {
          if (CanSpinPrevious()) SpinPrevious();
      })) {}

void CSpinDropDown::SetButtonKind(ButtonKind kind) {
    m_previousButton.SetButtonKind(kind);
    m_nextButton.SetButtonKind(kind);
    GetMenuButton().SetButtonKind(kind);
}

void CSpinDropDown::UpdateSpinButtons() {
    EnableAndRedraw(m_previousButton, IsEnabled() && CanSpinPrevious());
    EnableAndRedraw(m_nextButton, IsEnabled() && CanSpinNext());
    EnableAndRedraw(GetMenuButton(), IsEnabled() && CanSpin());
}

void CSpinDropDown::SetRect(const Rect& rect) {
    CGenericDropDown::SetRect(rect);
    const Rect face = GetFaceRect();
    const int middle = face.Center().x;
    // Buttons that are mere outlines share the line between them.
    const int overlap = m_nextButton.GetButtonKind() == ButtonKind::Framed ? 0 : 1;
    m_nextButton.SetRect({face.left, face.top, middle + overlap, face.bottom});
    m_previousButton.SetRect({middle, face.top, face.right + overlap, face.bottom});
}

void CSpinDropDown::Enable(bool enabled) {
    CGenericDropDown::Enable(enabled);
    UpdateSpinButtons();
}

}  // namespace vx
