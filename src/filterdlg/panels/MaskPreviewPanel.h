#pragma once

#include <array>
#include <optional>

#include "model/ValueList.h"
#include "toolkit/params/FilterParamGroup.h"

namespace vx {

class CApplication;
class CImageVXMaskPreview;
class CSkinColorSampleBox;

// "Mask Preview": a thumbnail of the mask, and the readout of the colour under a picking tool.
class CMaskPreviewPanel final : public CFilterParamGroup {
public:
    CMaskPreviewPanel(CGenericControl* parent, CApplication& application);

    void ShowMask(const CValueDataList& values);
    // None clears the readout.
    void ShowColorReadout(std::optional<Color> color);

    // With auto-expand, the panel is open just while the user is picking.
    void FollowPicking(bool picking);
    bool IsAutoExpanding() const { return m_autoExpand != 0; }

private:
    using Column = std::array<CFilterLabel*, 3>;

    static Column AddColumn(CFilterParamGroup& row, const std::array<const wchar_t*, 3>& captions,
                            int captionWidth, const std::array<int, 3>& widths);
    static void ShowTexts(const Column& column, const std::array<std::wstring, 3>& texts);

    const CValueList& m_values;
    CImageVXMaskPreview* m_thumbnail = nullptr;
    CSkinColorSampleBox* m_sample = nullptr;
    Column m_hsl{};
    Column m_rgb{};
    int m_autoExpand;
};

}  // namespace vx
