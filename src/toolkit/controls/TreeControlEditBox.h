#pragma once

#include "toolkit/controls/TextBox.h"
#include "toolkit/controls/TreeControl.h"
#include "toolkit/core/Keyboard.h"

namespace vx {

// The field in which a tree control edits a text. Enter alone starts a new line.
class CTreeControlEditBox final : public CTextBox {
public:
    explicit CTreeControlEditBox(CTreeControl* tree) : CTextBox(tree), m_tree(*tree) { Show(false); }

    void OnFocusChanged(bool gained) override {
        if (!gained) m_tree.EndRename(false);
    }

    bool OnKeyDown(int key) override {
        const bool cancel = key == VK_ESCAPE;
        if (!cancel && !(key == VK_RETURN && IsCtrlDown())) return false;
        m_tree.EndRename(cancel);
        return true;
    }

private:
    CTreeControl& m_tree;
};

}  // namespace vx
