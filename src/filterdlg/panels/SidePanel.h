#pragma once

#include "toolkit/params/FilterParamGroup.h"

namespace vx {

class CApplication;
class CImageNavigator;
class CImageView;
class CMaskPreviewPanel;
class COutputPanel;

// The right column: the logo with About and Help, room for OK and Cancel, and three groups along the bottom.
class CSidePanel final : public CFilterParamGroup {
public:
    static constexpr int kWidth = 232;

    // The view must outlive the panel.
    CSidePanel(CGenericControl* parent, CApplication& application, CImageView& view);

    COutputPanel& GetOutputPanel() const { return *m_output; }
    CMaskPreviewPanel& GetMaskPreviewPanel() const { return *m_maskPreview; }
    CImageNavigator& GetNavigator() const { return *m_navigator; }

private:
    COutputPanel* m_output = nullptr;
    CMaskPreviewPanel* m_maskPreview = nullptr;
    CImageNavigator* m_navigator = nullptr;
};

}  // namespace vx
