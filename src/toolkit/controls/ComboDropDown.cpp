#include "toolkit/controls/ComboDropDown.h"

#include <memory>

namespace vx {

CComboDropDown::CComboDropDown(CGenericControl* parent, std::wstring_view caption)
    : CGenericDropDown(parent, caption), m_face(InsertChild(0, std::make_unique<CSelectionButton>(this))) {}

void CComboDropDown::SetRect(const Rect& rect) {
    CGenericDropDown::SetRect(rect);
    m_face.SetRect(GetFaceRect());
}

}  // namespace vx
