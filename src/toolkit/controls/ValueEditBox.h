#pragma once

#include <vector>

#include "toolkit/controls/NumberEditor.h"
#include "toolkit/controls/ValueComponent.h"

namespace vx {

// A right-aligned number that turns into an edit field while its owner has the focus. Every keystroke that
// leaves a number in range sets the value at once. The carets of all boxes blink on one shared timer.
class CValueEditBox : public CValueComponent {
public:
    CValueEditBox(CGenericControl& owner, CValueHolder& holder);
    ~CValueEditBox() override;

    void OnPaint(ControlDraw& dc);
    void OnLButtonDown(Point point) { MoveCaret(XToCharIndex(point.x), false); }
    // Only during a drag.
    void OnMouseMove(Point point) { MoveCaret(XToCharIndex(point.x), true); }
    // Both are true when they did something. The owner redraws.
    bool OnSetCursor(Point point) const;
    bool OnKeyDown(int key);

private:
    friend class CValueEditBoxTimer;

    bool IsEditing() const;
    void Blink();
    void MoveCaret(int index, bool select);
    int XToCharIndex(int x) const;
    bool OnNavigationKey(int key);
    bool OnClipboardKey(int key);
    bool OnTypingKey(int key);
    Rect GetTextRect() const;
    void PaintIdle(ControlDraw& dc) const;
    void PaintEditing(ControlDraw& dc);
    void MeasureEdges(ControlDraw& dc, std::wstring_view text, int right);

    CNumberEditor m_editor;
    std::vector<int> m_edges;  // as last painted: the left edge of each character, then the right end
    bool m_caretVisible = true;
};

}  // namespace vx
