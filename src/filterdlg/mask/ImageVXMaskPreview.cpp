/*
 * Keeps its own copy of the mask values and filters the thumbnail's tiles with them just before
 * painting, so a change of values only drops the bitmaps and asks for a repaint.
 */
#include "filterdlg/mask/ImageVXMaskPreview.h"

#include <utility>

#include "imaging/jobs/ImageFilter.h"
#include "model/ParameterIds.h"
#include "model/Preferences.h"
#include "toolkit/core/GenericDialog.h"

namespace vx {

CImageVXMaskPreview::CImageVXMaskPreview(CGenericControl* parent, CImageDataProvider& provider,
                                         CImageFilter& filter)
    : CPictureThumbnail(parent, provider), m_filter(filter) {}

void CImageVXMaskPreview::SetParameters(CValueDataList values) {
    m_values = std::move(values);
    // Only this copy changes: the preview has a white matte and no feathering whatever the
    // caller's list says.
    m_values.SetValue(param::kMaskMatte, MaskMatte::White);
    m_values.SetValue(param::kMaskFeathering, 0);
    DropBitmaps();
    if (IsVisible()) Invalidate();
}

void CImageVXMaskPreview::OnPaint(ControlDraw& dc) {
    RenderMask();
    const bool matchesMask = GetDialog()->GetPreferences().IsOn(pref::kMatchBackgroundToMask);
    const CBufferScope buffer(dc);
    DrawPicture(dc, matchesMask ? dc.GetFullWhiteColor() : dc.GetThumbnailBackgroundColor());
    DrawBorder(dc);
}

void CImageVXMaskPreview::RenderMask() {
    if (m_values.empty()) return;
    // A tile that still has its bitmap is passed over; SetParameters drops the bitmaps to have the
    // tiles filtered anew.
    for (CImageTile& tile : GetImage().GetTiles())
        if (!tile.HasBitmap() && tile.Load()) m_filter.RunJobNow(tile, &m_values);
}

}  // namespace vx
