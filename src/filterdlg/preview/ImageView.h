#pragma once

#include <optional>
#include <vector>

#include "filterdlg/preview/PreviewRenderer.h"
#include "platform/Timer.h"
#include "toolkit/controls/GenericButton.h"

namespace vx {

class CPreviewPainter;

// The large preview: the picture filtered with the current values, zoomed, panned and perhaps split into
// before and after. Its dialog enables and ticks the items of its context menu (IsCommandEnabled,
// IsCommandChecked). Zooms are in percent.
class CImageView : public CGenericButton, private CTimer {
public:
    // Cuts the picture into its levels and listens to the filter. Both must outlive the view.
    CImageView(CGenericControl* parent, CImageDataProvider& source, CImageFilter& filter);

    CImageDataProvider& GetDataProvider() const { return m_source; }
    const CViewport& GetViewport() const { return m_viewport; }

    // Until then the view paints its background only, and filters nothing.
    void SetImageReady();
    // Renders again if the values differ from the last ones. They also say which matte is shown.
    void SetParameters(const CValueDataList& values, PreviewMode mode);

    // ---- Each of these redraws the view and its companions. A point is a client point that stays fixed.

    void SetSplitMode(SplitMode mode);
    void SetZoom(float zoom, std::optional<Point> point = std::nullopt);
    void ZoomIn(std::optional<Point> point = std::nullopt);
    void ZoomOut(std::optional<Point> point = std::nullopt);
    void SetScrollOffset(Point offset);
    void CenterOn(Point picturePoint);
    void RedrawAll();

    float GetZoom() const { return m_viewport.GetZoom(); }
    float GetBestFitZoom() const { return m_viewport.GetBestFitZoom(); }

    // A control that shows the zoom or the position, and is redrawn when they change. It may go first.
    void AddCompanion(CGenericControl& companion) { m_companions.emplace_back(&companion); }

    void SetRect(const Rect& rect) override;
    bool IsCommandEnabled(CommandId id) const override;
    bool IsCommandChecked(CommandId id) const override;

    void OnPaint(ControlDraw& dc) override;
    void OnMouseHover(Point point) override;
    void OnMouseMove(Point point) override;
    void OnMouseEnter() override {}
    void OnMouseLeave() override {}
    void OnLButtonDown(Point point) override;
    void OnLButtonUp(Point point) override;
    void OnCaptureLost() override { EndPan(); }
    void OnRButtonDown(Point point) override;
    void OnMouseWheel(Point point, int delta) override;
    // The cursor follows Ctrl, Alt and the space bar. The key is never used up.
    bool OnKeyDown(int key) override;
    bool OnKeyUp(int key) override { return OnKeyDown(key); }
    bool OnSetCursor(Point point) override;
    void OnFocusChanged(bool) override {}

protected:
    // The unfiltered colour around a client point; none outside the picture.
    std::optional<Color> SampleColor(Point point);

private:
    struct Pan {
        Point anchor;          // the press, less the scroll offset at that time
        bool showsUnfiltered;  // unless it began in the unfiltered half of a split view
    };

    void PaintFirstHalf(CPreviewPainter& painter);
    void PaintSecondHalf(ControlDraw& dc, CPreviewPainter& painter);
    void PaintOverlays(CPreviewPainter& painter);
    bool ShowsUnfiltered() const { return m_pan && IsCaptured() && m_pan->showsUnfiltered; }

    void OnTimer() override;
    void OnProgress(bool complete);
    void RedrawStatus();
    void EndPan();
    void RedrawCompanions();

    CImageDataProvider& m_source;
    CPreviewLevels m_levels;
    CViewport m_viewport;
    CPreviewRenderer m_renderer;
    std::vector<TWeakRef<CGenericControl>> m_companions;
    std::optional<Pan> m_pan;
    std::optional<Rect> m_paintOnly;  // the part of the view that the current paint must cover
    int m_lastProgress = -1;          // in the box at the last paint; -1 for none, or no number
    bool m_progressShown = false;     // the box, at the last paint
    int m_labelFade = 0;              // counts down to 0
    bool m_imageReady = false;
};

}  // namespace vx
