#pragma once

#include "filterdlg/GenericFilterDlg.h"
#include "filterdlg/preview/ImageVXView.h"
#include "platform/Timer.h"

namespace vx {

class CSettingsPanel;
class CSidePanel;

// The main window: the settings, the preview and the side panel, and the skin-tone mask's commands.
class CVellumatrixFilter final : public CGenericFilterDlg, private CPickListener {
public:
    explicit CVellumatrixFilter(CApplication& application) : CGenericFilterDlg(application) {}

    void OnValueChanged(Urgency urgency, Controls controls) override;
    void UpdateControls() override;
    void LayoutContent() override;
    void OnCommand(CGenericControl* sender, std::optional<Point> point, CommandId id) override;
    bool IsCommandEnabled(CommandId id) const override;
    bool IsCommandChecked(CommandId id) const override;

private:
    void BuildContent() override;
    void OnWindowCreated() override;
    CFilterParamGroup& GetContentContainer() override;
    void StoreWindowState() override;

    void ShowColorReadout(std::optional<Color> color) override;
    void ShowPickPreview(const CValueDataList& values) override;
    void OnSwitchedToExpand() override { SetPickMode(PickMode::Expand); }

    PickMode GetPickMode() const;
    void SetPickMode(PickMode mode);
    void PostUpdate();

    CSettingsPanel* m_settings = nullptr;
    CSidePanel* m_side = nullptr;
    // Holds back what is too slow for every step of a drag.
    CFunctionTimer m_postUpdateTimer{[this] { PostUpdate(); }};
};

}  // namespace vx
