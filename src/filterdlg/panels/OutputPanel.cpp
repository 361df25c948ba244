/*
 * Fills a collapsible group with the output choice in its caption bar and, below it, a
 * transparency checkbox beside a warning icon. The controls work on the value list passed in, and
 * UpdateEnabling derives their state from that list and the image provider. The constructor does
 * not set that state, so UpdateEnabling has to run once at the start and again after each change
 * it depends on.
 */
#include "filterdlg/panels/OutputPanel.h"

#include "filterdlg/panels/PanelControls.h"
#include "imaging/tiles/ImageDataProvider.h"
#include "model/ParameterIds.h"
#include "model/Texts.h"
#include "toolkit/controls/StaticBox.h"
#include "toolkit/params/ParameterFactories.h"

namespace vx {

COutputPanel::COutputPanel(CGenericControl* parent, CValueList& values, const CImageDataProvider& provider)
    : CFilterParamGroup(parent, text::kOutputTitle), m_values(values), m_provider(provider) {
    SetCollapsible();
    AddCaptionDropDown(*this, values, param::kOutput, 110).SetTooltip(text::kOutputTip);

    AddBlank(3);
    CFilterParamGroup& row = AddRow();
    row.SetLeadingSpace(5).SetMargin(0);
    m_transparency = AddParameterCheckbox(row, text::kTransparencyMask, param::kMaskToTransparency, values);
    m_transparency->SetPreferredSize(185, 18)
        .SetFontStyle(FontStyle::Small)
        .SetTooltip(text::kTransparencyMaskTip);
    m_warning =
        &row.Add<CStaticBox>(text::kTransparencyLocked, ThemeBitmap::Warning).SetPreferredSize(18, 18);
    AddBlank();
}

void COutputPanel::UpdateEnabling() {
    const bool maskOn = m_values.IsOn(param::kApplyMask);
    // A new layer counts as writable whatever the provider says, so the provider is asked only for
    // the other targets.
    const bool writable = m_values.GetValueAs<OutputTarget>(param::kOutput) == OutputTarget::NewLayer ||
                          m_provider.CanWriteTransparency();
    m_transparency->Enable(maskOn && writable);
    // The icon explains just one case: the mask is on, but the target cannot take transparency.
    // With the mask off, the checkbox is disabled too, but no warning is shown.
    m_warning->SetConcealed(!maskOn || writable);
}

}  // namespace vx
