#pragma once

#include <optional>

#include "filterdlg/mask/SkinColorPick.h"
#include "filterdlg/preview/ImageView.h"

namespace vx {

// What picking asks of the window. Changed values are reported like any control's, through OnValueChanged.
class CPickListener {
public:
    // The colour under the mouse; none clears the readout.
    virtual void ShowColorReadout(std::optional<Color> color) = 0;
    // For the mask preview alone: the values as a click would leave them.
    virtual void ShowPickPreview(const CValueDataList& values) = 0;
    // After a pick the view has gone on to PickMode::Expand by itself.
    virtual void OnSwitchedToExpand() = 0;

protected:
    ~CPickListener() = default;
};

// The preview with skin-colour picking. While the space bar is held, it pans and zooms as ever.
class CImageVXView : public CImageView {
public:
    // All four must outlive the view.
    CImageVXView(CGenericControl* parent, CImageDataProvider& source, CImageFilter& filter,
                 CValueList& liveValues, CPickListener& listener);

    PickMode GetPickMode() const { return m_pickMode; }
    void SetPickMode(PickMode mode) { m_pickMode = mode; }

    void OnMouseHover(Point point) override;
    void OnMouseMove(Point point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(Point point) override;
    void OnLButtonUp(Point point) override;
    void OnRButtonDown(Point point) override;
    bool OnSetCursor(Point point) override;

private:
    bool IsPicking() const;
    void DragTo(Point point);
    MaskColor Pick(Color color, const MaskColor& target) const;
    void ApplyMaskColor(const MaskColor& color);

    CValueList& m_liveValues;
    CPickListener& m_listener;
    PickMode m_pickMode = PickMode::None;
    std::optional<MaskColor> m_pickSnapshot;  // during a drag: the values as its click left them
};

}  // namespace vx
