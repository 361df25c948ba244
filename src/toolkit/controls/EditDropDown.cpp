#include "toolkit/controls/EditDropDown.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/Strings.h"

namespace vx {
namespace {

constexpr ControlWindowClass kOneLineEditWindowClass{L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};

}  // namespace

class CEditDropDown::CEditDropDownTextBox final : public CTextBox {
public:
    explicit CEditDropDownTextBox(CEditDropDown* dropDown) : CTextBox(dropDown), m_dropDown(*dropDown) {}

    const ControlWindowClass* GetWindowClass() const override { return &kOneLineEditWindowClass; }
    bool OnKeyDown(int key) override { return m_dropDown.OnTextKeyDown(key); }
    void OnDialogMouseDown() override { m_dropDown.Open(false); }

    bool OnKeyUp(int key) override {
        m_dropDown.FilterIfTextChanged();
        return m_dropDown.OnKeyUp(key);
    }

    void OnFocusChanged(bool gained) override {
        if (!gained) m_dropDown.OnFocusLeft();
    }

private:
    CEditDropDown& m_dropDown;
};

CEditDropDown::CEditDropDown(CGenericControl* parent, std::wstring_view caption)
    : CGenericDropDown(parent, caption),
      m_textBox(InsertChild(0, std::make_unique<CEditDropDownTextBox>(this))) {}

void CEditDropDown::SetText(std::wstring_view text) {
    m_knownText = text;
    m_textBox.SetCaption(text);
}

void CEditDropDown::AddItem(std::wstring text) {
    GetList().GetRoot().AddChild(m_items.emplace_back(std::move(text)));
}

bool CEditDropDown::HasItem(std::wstring_view text) const {
    return std::ranges::find(m_items, text) != m_items.end();
}

void CEditDropDown::SortItems() {
    std::ranges::sort(m_items);
    ListItems();
}

void CEditDropDown::Open(bool open) {
    const bool closing = IsOpen() && !open;
    CGenericDropDown::Open(open && GetList().GetRoot().HasChildren());
    if (closing) ListItems();
}

void CEditDropDown::OnCreate(bool update) {
    m_textBox.SetTooltip(GetTooltip());
    CGenericDropDown::OnCreate(update);
}

void CEditDropDown::SetRect(const Rect& rect) {
    CGenericDropDown::SetRect(rect);
    m_textBox.SetRect(GetFaceRect().Inflated(-1, -1));
}

void CEditDropDown::OnSelect(const TreeItem* item, bool) {
    if (!item) return;
    SetText(item->caption);
    m_textBox.SelectAll();
}

bool CEditDropDown::OnTextKeyDown(int key) {
    if (!IsOpen()) {
        if (key == VK_DOWN) Open(true);
        return key == VK_DOWN || key == VK_UP;
    }
    switch (key) {
    case VK_UP: GetList().MoveSelection(SelectionMove::Previous, SelectionNotice::None); return true;
    case VK_DOWN: GetList().MoveSelection(SelectionMove::Next, SelectionNotice::None); return true;
    case VK_RETURN: OnSelect(GetList().GetSelection(), true); [[fallthrough]];
    case VK_ESCAPE: Open(false); return true;
    default: return false;
    }
}

void CEditDropDown::FilterIfTextChanged() {
    std::wstring text = GetText();
    if (text == m_knownText) return;
    m_knownText = std::move(text);

    ListItems(m_knownText);
    const bool anyMatch = GetList().GetRoot().HasChildren();
    if (!anyMatch) ListItems();
    Open(anyMatch);
}

void CEditDropDown::ListItems(std::wstring_view prefix) {
    const std::wstring wanted = ToLower(prefix);
    TreeItem& root = GetList().GetRoot();
    root.RemoveAllChildren();
    for (const std::wstring& item : m_items) {
        if (ToLower(item).starts_with(wanted)) root.AddChild(item);
    }
}

}  // namespace vx
