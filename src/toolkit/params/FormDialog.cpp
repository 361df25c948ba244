/*
 * Builds a dialog's tree of groups and places its buttons apart from them. The root group is made
 * on first use and holds the other groups and, by default, the buttons. Buttons stay excluded, so
 * LayoutChildren passes over them; LayoutDialog then places them through the weak references in
 * m_rowButtons and m_extraButtons. The groups are laid out first, because the column variant reads
 * the container's rectangle.
 */
#include "toolkit/params/FormDialog.h"

#include "model/Texts.h"

namespace vx {
namespace {

constexpr Size kButtonSize{90, 22};
constexpr int kButtonSpacing = 5;
constexpr int kButtonRowHeight = 43;
constexpr int kButtonRowIndent = 20;

// The buttons take part in no layout but this one.
void LayoutButtonRow(std::span<const TWeakRef<CGenericControl>> row, const Rect& bounds,
                     Arrangement arrangement) {
    std::vector<CGenericControl*> buttons;
    // References to controls that are gone are skipped here, but they stay in the row.
    for (const auto& button : row)
        if (button) buttons.push_back(button.Get());
    for (CGenericControl* button : buttons) button->SetExcluded(false);
    LayoutControls(buttons, bounds, arrangement, kButtonSpacing);
    // Excluded again, or the next LayoutChildren would place the buttons among the groups.
    for (CGenericControl* button : buttons) button->SetExcluded(true);
}

// Keeps the controls from painting one by one while they move, and redraws them all at the end.
class CRedrawOnce {
public:
    explicit CRedrawOnce(CGenericControl& control) : m_control(control) {
        m_control.SetDrawingEnabled(false);
    }
    // Turns drawing on whatever it was before, so these scopes must not be nested on one control.
    ~CRedrawOnce() { m_control.SetDrawingEnabled(true); }
    CRedrawOnce(const CRedrawOnce&) = delete;
    CRedrawOnce& operator=(const CRedrawOnce&) = delete;

private:
    CGenericControl& m_control;
};

}  // namespace

CFilterParamGroup& CFormDialog::GetRootGroup() {
    // Empty before the first use and again once the old controls are gone, so a second run gets a
    // new root.
    if (!m_rootGroup) {
        m_rootGroup = &Add<CFilterParamGroup>();
        m_rootGroup->m_isRoot = true;
        m_rootGroup->SetDirection(Arrangement::Overlay)
            .SetAlign(Align::FillInset, Align::FillInset)
            .SetMargin(0);
    }
    return *m_rootGroup;
}

CFilterParamGroup& CFormDialog::AddGroup(std::wstring_view title) {
    CFilterParamGroup& group = GetRootGroup().AddGroup(title);
    group.SetAlign(Align::Start, Align::Start);
    return group;
}

CFilterParamGroup& CFormDialog::AddFrameGroup() {
    CFilterParamGroup& frame = AddGroup().SetCaptionStyle(CaptionStyle::Title);
    // The inset of 50 leaves room for the button row, which is 43 high.
    frame.SetAlign(Align::Fill, Align::FillInset).SetMargin(5).SetBottomInset(50);
    return frame;
}

CPushButton& CFormDialog::AddOKButton() {
    CPushButton& button = AddButtonToRow(m_rowButtons, text::kOK, [this] { Accept(); });
    button.SetChecked(true);
    return button;
}

CPushButton& CFormDialog::AddCancelButton() {
    return AddButtonToRow(m_rowButtons, text::kCancel, [this] { Cancel(); });
}

CPushButton& CFormDialog::AddExtraButton(std::wstring_view caption, std::function<void()> action) {
    return AddButtonToRow(m_extraButtons, caption, std::move(action));
}

CPushButton& CFormDialog::AddButtonToRow(ButtonRow& row, std::wstring_view caption,
                                         std::function<void()> action) {
    auto& button = GetContentContainer().Add<CPushButton>(caption, std::move(action));
    button.SetPreferredSize(kButtonSize.width, kButtonSize.height).SetAlign(Align::Center, Align::Center);
    button.SetExcluded(true);
    row.emplace_back(&button);
    return button;
}

void CFormDialog::LayoutDialog() {
    const CRedrawOnce redraw(GetRootGroup());
    LayoutChildren(GetLocalRect(), Arrangement::Overlay, 0);

    // In a client area of 400 by 300 the row spans 20 to 380 across and 257 to 300 down. Both sets
    // of buttons share it, starting from opposite ends.
    Rect row = GetLocalRect().Inflated(-kButtonRowIndent, 0);
    row.top = row.bottom - kButtonRowHeight;
    LayoutButtonRow(m_rowButtons, row, Arrangement::RightToLeft);
    LayoutButtonRow(m_extraButtons, row, Arrangement::LeftToRight);
}

void CFormDialog::LayoutDialog(const Insets& columnInsets) {
    const CRedrawOnce redraw(GetRootGroup());
    LayoutChildren(GetLocalRect(), Arrangement::Overlay, 0);

    const CFilterParamGroup& container = GetContentContainer();
    // Current only after LayoutChildren above. With a top of 10, a caption bar of 26 and a top
    // inset of 5, the column starts at 41.
    const Rect& panel = container.GetRect();
    const Rect column{panel.left + columnInsets.left,
                      panel.top + container.GetCaptionHeight() + columnInsets.top,
                      panel.right - columnInsets.right, panel.bottom - columnInsets.bottom};
    LayoutButtonRow(m_rowButtons, column, Arrangement::TopDown);
    LayoutButtonRow(m_extraButtons, column, Arrangement::BottomUp);
}

}  // namespace vx
