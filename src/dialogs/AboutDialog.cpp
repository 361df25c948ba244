#include "dialogs/AboutDialog.h"

#include <utility>

#include "app/ApplicationFunction.h"
#include "dialogs/LicenseAgreementDialog.h"
#include "dialogs/Version.h"
#include "model/Texts.h"
#include "toolkit/controls/StaticBox.h"

namespace vx {
namespace {

void BuildNameAndVersion(CFilterParamGroup& column) {
    column.AddLabel(text::kPluginName).SetFontStyle(FontStyle::LargeBold).SetPreferredSize(200, 20);
    column.AddLabel(L'v' + FormatVersion(GetProductVersion())).SetPreferredSize(200, 20);
}

void BuildNotice(CFilterParamGroup& row) {
    row.Add<CStaticBox>(text::kMakersNotice, ThemeBitmap::AboutArtwork).SetPreferredSize(150, 30);
    row.AddBlank(8);
    row.AddLabel(text::kMakersNotice).SetFontStyle(FontStyle::Small).SetPreferredSize(250, 34);
}

}  // namespace

void CAboutDialog::BuildContent() {
    CFilterParamGroup& frame = AddFrameGroup();
    frame.AddBlank(10);

    CFilterParamGroup& content = frame.AddGroup();
    content.SetHeight(232);  // puts the notice at the bottom
    CFilterParamGroup& row = content.AddRow();
    BuildButtons(row.AddGroup());
    row.AddBlank(40);
    BuildNameAndVersion(row.AddGroup());

    frame.AddBlank(25);
    BuildNotice(frame.AddRow());
    AddOKButton();
}

void CAboutDialog::BuildButtons(CFilterParamGroup& column) {
    const auto addButton = [&](std::wstring_view caption, std::function<void()> action) {
        column.Add<CPushButton>(caption, std::move(action)).SetPreferredSize(130, 23);
    };
    addButton(text::kAboutUpdates, [this] { OpenOtherDialog(&CApplicationFunction::ShowUpdateDialog); });
    column.AddBlank(3);
    addButton(text::kAboutPreferences, [this] { OpenOtherDialog(&CApplicationFunction::ShowPreferences); });
    column.AddBlank(3);
    addButton(text::kAgreementTitle, [this] { ShowAgreement(); });
}

void CAboutDialog::OpenOtherDialog(void (CApplicationFunction::*show)()) {
    if (!IsTopLevel()) EndWithResult(DialogResult::OK);
    (m_product.*show)();
}

void CAboutDialog::ShowAgreement() {
    CLicenseAgreementDialog(GetPreferences(), CLicenseAgreementDialog::Purpose::View)
        .DoModal(this, text::kAgreementTitle);
}

}  // namespace vx
