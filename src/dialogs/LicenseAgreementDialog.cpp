#include "dialogs/LicenseAgreementDialog.h"

#include "model/Texts.h"
#include "toolkit/core/RichEdit.h"

namespace vx {

void CLicenseAgreementDialog::BuildContent() {
    CFilterParamGroup& frame = AddFrameGroup();
    frame.AddBlank(5);
    frame.Add<CRichEdit>(L"VXlicense.rtf").SetPreferredSize(250, 310);
    frame.AddBlank(20);

    CPushButton& ok = AddOKButton();
    if (m_purpose == Purpose::View) return;
    ok.SetTooltip(text::kAccept).SetCaption(text::kAccept);
    AddCancelButton().SetTooltip(text::kDecline).SetCaption(text::kDecline);
}

}  // namespace vx
