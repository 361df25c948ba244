/*
 * Lays out a dialog that shows the toolkit's controls: a row of theme buttons above three columns,
 * which the section functions fill. Each stack arranges its children again whenever it gets a new
 * rectangle, so LayoutContent() only has to place the two outer stacks. The values section works
 * on the dialog's own parameters, and a theme button sets the theme preference and repaints the
 * window.
 */
#include "gallery/GalleryDialog.h"

#include "app/ProductTables.h"
#include "gallery/Sections.h"
#include "toolkit/controls/PushButton.h"

namespace vx {

namespace {

constexpr int kGap = 10;
constexpr int kButtonHeight = 22;
// Three columns have two gaps between them and one at each side, which makes four.
constexpr Size kClientSize{3 * kGalleryColumnWidth + 4 * kGap, 760};

class CStack final : public CGenericContainer {
public:
    CStack(CGenericControl* parent, Arrangement arrangement, int spacing)
        : CGenericContainer(parent), m_arrangement(arrangement), m_spacing(spacing) {}

    void SetRect(const Rect& rect) override {
        CGenericContainer::SetRect(rect);
        LayoutChildren(rect, m_arrangement, m_spacing);
    }

private:
    Arrangement m_arrangement;
    int m_spacing;
};

class CThemeButton final : public CPushButton {
public:
    CThemeButton(CGenericControl* parent, std::wstring_view caption, ColorTheme theme)
        : CPushButton(parent, caption), m_theme(theme) {
        SetWidth(90);
    }

    // The cast is unchecked, so this button belongs only in a CGalleryDialog.
    void OnClick(Point) override { static_cast<CGalleryDialog*>(GetDialog())->SetTheme(m_theme); }

private:
    ColorTheme m_theme;
};

CGenericContainer& AddColumn(CGenericContainer& row) {
    auto& column = row.Add<CStack>(Arrangement::TopDown, 6);
    column.SetWidth(kGalleryColumnWidth);
    return column;
}

}  // namespace

GalleryValues::GalleryValues() : preferences(CSettingsFolder(L"")) {
    DefinePreferences(preferences);
    DefineParameters(parameters);
}

void CGalleryDialog::BuildContent() {
    auto& themes = Add<CStack>(Arrangement::LeftToRight, 5);
    themes.SetHeight(kButtonHeight).SetVertAlign(Align::Start);
    themes.Add<CThemeButton>(L"Black Theme", ColorTheme::Black);
    themes.Add<CThemeButton>(L"Silver Theme", ColorTheme::Silver);

    auto& columns = Add<CStack>(Arrangement::LeftToRight, kGap);
    // LayoutContent() overlays both stacks on the same area, so the inset of 22 + 10 = 32 keeps
    // the columns below the buttons.
    columns.SetVertAlign(Align::FillInset).SetTopInset(kButtonHeight + kGap);
    CGenericContainer& first = AddColumn(columns);
    AddButtonsSection(first);
    AddTreesSection(first);
    AddTabsSection(AddColumn(columns));
    AddValuesSection(AddColumn(columns), m_values.parameters);
}

void CGalleryDialog::OnCreate(bool update) {
    CGenericDialog::OnCreate(update);
    SetMinimumSize(kClientSize);
    SetSize(kClientSize.width, kClientSize.height);
    LayoutContent();
}

void CGalleryDialog::LayoutContent() {
    LayoutChildren(GetLocalRect().Inflated(-kGap, -kGap), Arrangement::Overlay, 0);
}

void CGalleryDialog::SetTheme(ColorTheme theme) {
    GetPreferences().SetValue(pref::kTheme, theme);
    // The preference is stored first, so that the repaint comes after the change.
    RedrawWindow(GetWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace vx
