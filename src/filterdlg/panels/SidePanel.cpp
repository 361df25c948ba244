/*
 * Stacks three groups from the bottom of a column upwards, under a caption bar with the logo,
 * About and Help. It handles no events itself: owners reach the groups through the getters and
 * drive them directly.
 */
#include "filterdlg/panels/SidePanel.h"

#include "app/Application.h"
#include "filterdlg/panels/MaskPreviewPanel.h"
#include "filterdlg/panels/OutputPanel.h"
#include "filterdlg/panels/PanelControls.h"
#include "filterdlg/preview/ImageNavigator.h"
#include "model/Texts.h"
#include "toolkit/controls/StaticBox.h"

namespace vx {
namespace {

// Twice each, they leave the thumbnails their 220 pixels.
constexpr int kGroupMargin = 4;
// With a column width of 232, the margins take 8 and the paddings 4, which leaves 220. A change to
// any of these numbers needs a matching change in the others.
constexpr int kGroupPadding = 2;

// Returns the group in its own type, so that the result can go straight into a typed member.
template <typename Group>
Group& FitIntoColumn(Group& group) {
    group.SetPadding(kGroupPadding).SetMargin(kGroupMargin);
    return group;
}

}  // namespace

// Without a title there would be no caption bar.
CSidePanel::CSidePanel(CGenericControl* parent, CApplication& application, CImageView& view)
    : CFilterParamGroup(parent, L" ") {
    // With BottomUp, the first child added is the lowest: output at the bottom, then the mask
    // preview, and the navigator on top.
    SetCaptionStyle(CaptionStyle::Title).SetDirection(Arrangement::BottomUp).SetSpacing(2).SetWidth(kWidth);

    GetCaptionStrip().Add<CStaticBox>(text::kLogoTip, ThemeBitmap::ProductLogo).SetWidth(130);
    AddCaptionButton(*this, text::kAboutButton, 48).SetCommandId(CommandId::About);
    AddCaptionButton(*this, text::kHelpButton, 44).SetCommandId(CommandId::Help);
    GetCaptionStrip().AddBlank();

    m_output = &FitIntoColumn(
        Add<COutputPanel>(application.GetSession().GetValueList(), application.GetDataProvider()));
    AddBlank();
    m_maskPreview = &FitIntoColumn(Add<CMaskPreviewPanel>(application));
    AddBlank();
    m_navigator =
        &FitIntoColumn(AddGroup(text::kNavigatorTitle)).SetLeadingSpace(2).Add<CImageNavigator>(view);
    AddBlank(2);
}

}  // namespace vx
