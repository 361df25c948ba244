#pragma once

#include <string_view>

#include "toolkit/controls/GenericDropDown.h"

namespace vx {

// A drop-down whose face names the selected entry.
class CComboDropDown : public CGenericDropDown {
public:
    explicit CComboDropDown(CGenericControl* parent, std::wstring_view caption = {});

    // After selecting an entry without notice, call its UpdateCaption.
    CSelectionButton& GetSelectionButton() const { return m_face; }

    void SetRect(const Rect& rect) override;
    void SetFocus() override { m_face.SetFocus(); }
    bool IsMouseOver() const override { return CGenericDropDown::IsMouseOver() || m_face.IsMouseOver(); }

protected:
    void OnSelect(const TreeItem*, bool) override { m_face.UpdateCaption(); }

private:
    CSelectionButton& m_face;
};

}  // namespace vx
