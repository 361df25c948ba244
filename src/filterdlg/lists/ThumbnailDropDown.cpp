/*
 * Adds a thumbnail mode to a drop-down: an options panel above the list, a drawer for its entries
 * and a renderer that exists only while the list is open in that mode. The checkboxes and the
 * slider change the shared mode and cell size, then go through Relayout, which has Prepare bring
 * everything in line before the popup is positioned. Opening calls Prepare directly, and closing
 * drops the renderer.
 */
#include "filterdlg/lists/ThumbnailDropDown.h"

#include <algorithm>
#include <memory>

#include "app/Application.h"
#include "model/Texts.h"
#include "toolkit/controls/GenericSlider.h"
#include "toolkit/params/FilterParamGroup.h"

namespace vx {
namespace {

constexpr int kPanelHeight = 41;
constexpr int kOptionHeight = 24;

// Entries at every depth get the drawer, but not the parent itself. They hold its address only, so
// a rebuilt list needs this again for its new entries.
void SetDrawerBelow(const TreeItem& parent, CTreeItemDrawer& drawer) {
    for (const auto& item : parent.GetChildren()) {
        item->drawer = &drawer;
        SetDrawerBelow(*item, drawer);
    }
}

}  // namespace

// One of two radio boxes that share m_thumbnailsOn: one stands for 0, the other for 1.
class CThumbnailDropDown::CModeCheckbox final : public CImageCheckbox {
public:
    CModeCheckbox(CGenericControl* parent, std::wstring_view caption, CThumbnailDropDown& owner, bool on)
        : CImageCheckbox(parent, caption, owner.m_thumbnailsOn), m_owner(owner) {
        SetRadioMode().SetOnValue(on).SetButtonKind(ButtonKind::Plain);
        SetPreferredSize(75, kOptionHeight).SetFontStyle(FontStyle::Small).SetTextAlign(TextAlign::Center);
    }

    void OnValueChanged() override {
        m_owner.SettleOptions();
        // Switching the mode changes the row heights, which can move the selected entry out of
        // view.
        m_owner.m_dropDown.GetList().EnsureSelectionVisible();
    }

private:
    CThumbnailDropDown& m_owner;
};

class CThumbnailDropDown::CSizeSlider final : public CGenericSlider {
public:
    CSizeSlider(CGenericControl* parent, CThumbnailDropDown& owner)
        : CGenericSlider(parent, text::kThumbnailSize), m_owner(owner) {
        SetPreferredSize(190, kOptionHeight).SetFontStyle(FontStyle::Small).SetTooltip(text::kThumbnailSize);
    }

    void OnLButtonUp(Point point) override {
        CGenericSlider::OnLButtonUp(point);
        m_owner.SettleOptions();
    }

private:
    // The popup keeps its corner during the drag, or the slider would run away from the mouse.
    void OnValueChanged(int value) override {
        m_owner.m_cellSize = value;
        m_owner.Relayout(PopupMove::Stay);
    }

    CThumbnailDropDown& m_owner;
};

// Runs inside the constructor of TThumbnailDropDown, before the subclass exists. It may keep the
// references but not call the provider, whose GetItemParameters has no implementation yet.
CThumbnailDropDown::CThumbnailDropDown(CGenericDropDown& dropDown,
                                       const CThumbnailDropDownDataProvider& provider,
                                       CApplication& application)
    : m_dropDown(dropDown), m_application(application), m_drawer(provider) {}

void CThumbnailDropDown::BuildOptionsPanel(CGenericContainer& panel) {
    auto& row = panel.Add<CFilterParamGroup>();
    row.SetDirection(Arrangement::LeftToRight).SetCaptionVisible(false).SetSpacing(0);
    row.SetMargin(8).SetVertAlign(Align::Start).SetHeight(kOptionHeight);
    row.Add<CModeCheckbox>(text::kNamesOnly, *this, false).SetTooltip(text::kNamesOnlyTooltip);
    row.Add<CModeCheckbox>(text::kThumbnails, *this, true).SetTooltip(text::kThumbnailsTooltip);
    row.AddBlank(6);
    // Prepare uses this pointer without a test, so the panel has to be built before the list is
    // first prepared.
    m_sizeSlider = &row.Add<CSizeSlider>(*this);
    m_dropDown.GetList().SetTopInset(kPanelHeight);
}

void CThumbnailDropDown::AttachDrawer() {
    SetDrawerBelow(m_dropDown.GetList().GetRoot(), m_drawer);
    if (m_dropDown.IsOpen()) m_dropDown.PositionPopup(PopupMove::KeepLeftEdge);
}

void CThumbnailDropDown::OnOpen(bool open) {
    // Prepare is called directly because the drop-down itself opens only after this, and Relayout
    // does nothing for a closed one.
    if (open && m_dropDown.GetPopup().HasWindow())
        Prepare();
    else
        m_drawer.SetRenderer(nullptr);
}

// Brings the panel, the renderer and the popup's width in line with the options and the preferences.
void CThumbnailDropDown::Prepare() {
    const int largestCell = m_application.GetPreferences().GetValue(pref::kMaxThumbnailSize);
    // The preference may have been lowered since the last opening: a cell of 200 with a limit of
    // 160 becomes 160. This also keeps the value within the slider's range.
    m_cellSize = std::min(m_cellSize, largestCell);
    m_sizeSlider->SetRange(kSmallestCell, largestCell);
    m_sizeSlider->SetValue(m_cellSize);
    m_sizeSlider->Show(m_thumbnailsOn);

    CTreeControl& list = m_dropDown.GetList();
    if (!m_thumbnailsOn) {
        m_drawer.SetRenderer(nullptr);
    } else {
        const auto redraw = [&list] { list.Invalidate(false); };
        // An existing renderer is kept, so a drag of the slider changes its cell size without
        // discarding its subjects and images.
        if (!m_drawer.GetRenderer())
            m_drawer.SetRenderer(std::make_unique<CThumbnailRenderer>(m_application, redraw));
        m_drawer.GetRenderer()->SetCellSize(m_cellSize);
    }
    list.InvalidateRows();

    // Remembered once, before any widening, or each call would add to an already widened popup. A
    // list of 250 with cells of 120 becomes 250 + 120 + 12 = 382, and goes back to 250 for names
    // only.
    if (m_listWidth == 0) m_listWidth = m_dropDown.GetPopupWidth();
    m_dropDown.SetPopupWidth(m_listWidth + (m_thumbnailsOn ? m_cellSize + kThumbnailGap : 0));
}

void CThumbnailDropDown::Relayout(PopupMove move) {
    if (!m_dropDown.IsOpen()) return;
    Prepare();
    m_dropDown.PositionPopup(move);
    m_dropDown.GetPopup().Invalidate();
}

// The options have no use for the keyboard, so the list gets it back.
void CThumbnailDropDown::SettleOptions() {
    Relayout(PopupMove::Anchor);
    m_dropDown.GetList().SetFocus();
}

}  // namespace vx
