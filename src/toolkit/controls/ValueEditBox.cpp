/*
 * Shows a number right-aligned and, while the owner is enabled and has the focus, lets keys, mouse
 * and clipboard edit it. Input goes to the number editor, which keeps the caret and the selection,
 * and painting reads them back. Each paint also records the edges of the characters, which the
 * mouse handlers use to turn an x into a caret place, so clicks refer to the text as last painted.
 * One timer, shared by the live boxes, blinks the caret of the box being edited.
 */
#include "toolkit/controls/ValueEditBox.h"

#include <algorithm>
#include <memory>

#include "platform/Clipboard.h"
#include "platform/Timer.h"
#include "toolkit/core/GenericControl.h"
#include "toolkit/core/Keyboard.h"
#include "toolkit/draw/ControlDraw.h"
#include "toolkit/draw/Cursor.h"

namespace vx {

// Blinks the carets. It exists from the first live box to the last.
class CValueEditBoxTimer final : public CTimer {
public:
    static void Register(CValueEditBox& box) {
        if (m_instance) return m_instance->m_boxes.push_back(&box);
        // The unique_ptr owns the timer until it is filled and started, so an exception on the way
        // frees it and m_instance stays null.
        auto timer = std::make_unique<CValueEditBoxTimer>();
        timer->m_boxes.push_back(&box);
        timer->Start(kBlinkMs);
        m_instance = timer.release();
    }

    static void Unregister(CValueEditBox& box) {
        std::erase(m_instance->m_boxes, &box);
        // The pointer is cleared along with the deletion, so that the next box to register makes a
        // new timer.
        if (m_instance->m_boxes.empty()) delete std::exchange(m_instance, nullptr);
    }

private:
    static constexpr int kBlinkMs = 500;

    void OnTimer() override {
        // At most one box blinks per tick. With no box being edited, nothing is toggled or
        // redrawn.
        const auto editing = std::ranges::find_if(m_boxes, &CValueEditBox::IsEditing);
        if (editing != m_boxes.end()) (*editing)->Blink();
    }

    static inline constinit CValueEditBoxTimer* m_instance = nullptr;
    std::vector<CValueEditBox*> m_boxes;
};

namespace {

// A number copied from a document or a spreadsheet often brings a blank or a line break along.
std::wstring_view Trimmed(std::wstring_view text) {
    constexpr std::wstring_view kBlanks = L" \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    // For " 42\r\n" the first non-blank is at 1 and the last at 2, so 2 + 1 - 1 = 2 characters
    // remain. The result points into the caller's text, which must outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

CValueEditBox::CValueEditBox(CGenericControl& owner, CValueHolder& holder)
    : CValueComponent(owner, holder), m_editor(holder) {
    CValueEditBoxTimer::Register(*this);
}

CValueEditBox::~CValueEditBox() {
    CValueEditBoxTimer::Unregister(*this);
}

bool CValueEditBox::IsEditing() const {
    return GetOwner().IsEnabled() && GetOwner().HasFocus();
}

void CValueEditBox::Blink() {
    m_caretVisible = !m_caretVisible;
    GetOwner().Invalidate();
}

void CValueEditBox::MoveCaret(int index, bool select) {
    m_editor.MoveCaret(index, select);
    // A moved caret shows at once, even if the last tick had just hidden it.
    m_caretVisible = true;
}

// The place after the character under x.
int CValueEditBox::XToCharIndex(int x) const {
    // With edges 80, 87 and 94 for two characters, x = 85 gives 1 and x = 70 gives 0. Nothing is
    // clamped here: x = 94 or more gives 3, one past the length.
    return static_cast<int>(std::ranges::upper_bound(m_edges, x) - m_edges.begin());
}

bool CValueEditBox::OnSetCursor(Point point) const {
    if (!IsEditing() || !HitTest(point)) return false;
    SetMouseCursor(CursorId::IBeam);
    return true;
}

bool CValueEditBox::OnKeyDown(int key) {
    // With Ctrl or Alt, digits and signs are the dialog's shortcuts: Ctrl+Minus zooms, and must not negate.
    if (IsAltDown()) return false;
    // Navigation comes first and ignores Ctrl, so Ctrl+Home acts like Home. After that Ctrl
    // decides between clipboard and typing keys, so Ctrl with a digit types nothing.
    const bool handled = OnNavigationKey(key) || (IsCtrlDown() ? OnClipboardKey(key) : OnTypingKey(key));
    if (handled) m_caretVisible = true;
    return handled;
}

bool CValueEditBox::OnNavigationKey(int key) {
    int index = 0;
    switch (key) {
    case VK_HOME: break;
    case VK_END: index = m_editor.GetLength(); break;
    case VK_LEFT: index = m_editor.GetCaret() - 1; break;
    case VK_RIGHT: index = m_editor.GetCaret() + 1; break;
    default: return false;
    }
    m_editor.MoveCaret(index, IsShiftDown());
    return true;
}

bool CValueEditBox::OnClipboardKey(int key) {
    if (key == 'V') {
        // The text needs a variable of its own, because the trimmed view points into it. An empty
        // or blank clipboard leaves the number alone, but the key still counts as handled.
        const std::wstring clipboard = GetClipboardText().value_or(std::wstring());
        if (const std::wstring_view text = Trimmed(clipboard); !text.empty()) m_editor.Insert(text);
        return true;
    }
    if (key != 'C' && key != 'X') return false;
    const std::wstring selected = m_editor.GetSelectedText();
    // Cutting deletes only once the clipboard has taken the text, so a failed copy loses nothing.
    // The test for an empty selection matters because the same call serves the Delete key.
    if (!selected.empty() && SetClipboardText(selected) && key == 'X') m_editor.DeleteForward();
    return true;
}

bool CValueEditBox::OnTypingKey(int key) {
    // Numpad digits are mapped to the character codes of the top row, so that one range check
    // covers both.
    if (VK_NUMPAD0 <= key && key <= VK_NUMPAD9) key += '0' - VK_NUMPAD0;
    if ('0' <= key && key <= '9')
        m_editor.Insert(std::wstring(1, static_cast<wchar_t>(key)));
    else if (key == VK_BACK)
        m_editor.DeleteBackward();
    else if (key == VK_DELETE)
        m_editor.DeleteForward();
    else if (key == VK_ADD || (key == VK_OEM_PLUS && IsShiftDown()))
        m_editor.SetSign(false);
    else if (key == VK_SUBTRACT || (key == VK_OEM_MINUS && !IsShiftDown()))
        m_editor.SetSign(true);
    else
        return false;
    return true;
}

void CValueEditBox::OnPaint(ControlDraw& dc) {
    const CBufferScope buffer(dc);
    // Measured even while idle: the press that starts the editing places the caret by these edges.
    MeasureEdges(dc, m_editor.FormatValue(), GetTextRect().right);
    // PaintEditing indexes m_edges by caret and selection, so the measuring above has to come
    // first and use the same text.
    if (IsEditing())
        PaintEditing(dc);
    else
        PaintIdle(dc);
}

// Two pixels inside the box while editing; idle, three at the bottom.
Rect CValueEditBox::GetTextRect() const {
    const Rect box = GetOwnerRect();
    // The right edge is the same in both states, so edges measured while idle still fit once
    // editing starts.
    return {box.left + 2, box.top + 2, box.right - 2, box.bottom - (IsEditing() ? 2 : 3)};
}

void CValueEditBox::MeasureEdges(ControlDraw& dc, std::wstring_view text, int right) {
    // The text is right-aligned, so a character's left edge is the right end minus the width of
    // the text from there on. With right = 100 and tails of 21, 14 and 7 pixels, the edges are 79,
    // 86, 93 and 100; the last one is the right end itself, for a caret behind the text.
    m_edges.assign(text.size() + 1, right);
    for (std::size_t i = 0; i < text.size(); ++i)
        m_edges[i] -= dc.MeasureStyledText(text.substr(i), GetOwner().GetFontStyle()).width;
}

void CValueEditBox::PaintIdle(ControlDraw& dc) const {
    const CGenericControl& owner = GetOwner();
    const Rect box = GetOwnerRect();
    dc.DrawText(
        m_editor.FormatValue(), GetTextRect(),
        {.font = owner.GetFontStyle(), .color = owner.GetStateTextColor(dc), .align = TextAlign::Right});
    if (owner.IsEnabled() && owner.IsHot())
        dc.DrawFrame({box.left + 2, box.top + 2, box.right - 2, box.bottom - 1},
                     Darken(owner.GetBackgroundColor(dc)));
}

void CValueEditBox::PaintEditing(ControlDraw& dc) {
    const FontStyle font = GetOwner().GetFontStyle();
    const Rect box = GetOwnerRect();
    dc.FillRect(box, dc.GetFieldColor());
    dc.DrawBoxFrame(box, true, BoxRelief::Sunken, GetOwner().GetBackgroundColor(dc));
    const Rect field = GetTextRect();
    dc.DrawText(m_editor.FormatValue(), field,
                {.font = font, .color = dc.GetDefaultColor(), .align = TextAlign::Right});

    if (const auto selection = m_editor.GetSelection(); !selection.IsEmpty()) {
        // The fill covers the characters drawn before, so the selected ones are drawn again on
        // top, between their own edges.
        const Rect selected{m_edges[selection.begin], field.top, m_edges[selection.end], field.bottom};
        dc.FillRect(selected, dc.GetRaisedEdgeColor());
        // The Silver theme's highlight is nearly white itself.
        const Color ink = dc.GetTheme() == ColorTheme::Silver ? dc.GetDefaultColor() : dc.GetFieldColor();
        dc.DrawText(m_editor.GetSelectedText(), selected, {.font = font, .color = ink});
    }
    if (m_caretVisible) {
        // One pixel left of the edge keeps a caret behind the last character inside the field.
        const int x = m_edges[m_editor.GetCaret()] - 1;
        dc.DrawLine({x, field.top}, {x, field.bottom - 1}, dc.GetDefaultColor());
    }
}

}  // namespace vx
