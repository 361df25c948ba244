#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "filterdlg/preview/PreviewFrame.h"
#include "filterdlg/preview/PreviewLevels.h"
#include "filterdlg/preview/Viewport.h"
#include "imaging/jobs/ImageFilter.h"
#include "model/ParameterIds.h"
#include "model/PreferenceIds.h"
#include "model/ValueList.h"

namespace vx {

// What there is to show in place of the filtered picture.
enum class PreviewContent {
    Finished,    // every visible tile, filtered with the current values
    Previous,    // the screen bitmaps of an earlier result, as sharp as the zoom wants, while the jobs run
    Quick,       // the current values on the quick image, while the jobs run
    Unfiltered,  // while the jobs run, after they have failed, and before there are values
};

// Keeps the visible part of the preview filtered with the current values.
//
// The visible tiles are filtered as one frame (CPreviewFrame), with one set of values, and shown together.
// Values that come while a frame is under way wait for it, and the next frame takes the latest of them. Once
// the pointer is let go, values that wait for a frame that is not yet three quarters done take its place at
// once: the user wants to see where the slider stopped. Not twice in a row, so that a key that is held down
// still shows pictures. A filtered tile is dirty from the moment that its frame begins until the frame's job
// for it has been collected; a bitmap that it has in between is an earlier result. A clean tile holds its
// result in its colour planes, or in its next bitmap once the host has drawn them there as the job was
// collected, until the frame is complete; and in its bitmap from then on.
//
// Everything that changes what is shown happens here, when values come, the view moves or a job is
// collected. The paint only asks what to draw, and says when it has drawn results from their planes.
class CPreviewRenderer : private CImageFilterHandler {
public:
    // The first three must outlive this object. `onProgress` hears that tiles have finished or failed, and
    // whether a frame is complete and to be drawn; `isPointerHeld` tells whether a control is being dragged.
    CPreviewRenderer(CPreviewLevels& levels, const CViewport& viewport, CImageFilter& filter,
                     std::function<void(bool complete)> onProgress, std::function<bool()> isPointerHeld);
    CPreviewRenderer(const CPreviewRenderer&) = delete;
    CPreviewRenderer& operator=(const CPreviewRenderer&) = delete;
    virtual ~CPreviewRenderer();

    // True unless the values are the same as before. Outdates every result, at every level, unless a frame
    // is under way at the level that shows them, which the values then wait for. Running jobs are not waited
    // for, which would make a slider stutter: the results of a frame that is given up are thrown away.
    bool SetValues(const CValueDataList& values);
    void SetMode(PreviewMode mode) { m_mode = mode; }

    MaskMatte GetMatte() const;
    bool PrefersReducedLevel() const;
    PreviewLevel& GetLevel() const;
    std::vector<CImageTile*> GetVisibleTiles(CImage& image) const;
    // Of the screen bitmaps that are made now for the image's tiles (see CTileBitmap).
    int GetBitmapReduction(const CImage& image) const;

    // After the view has moved or the values have changed: lets go of what is no longer wanted, shows a
    // frame that is complete, begins the next, queues the visible tiles that lack a result and, for the quick
    // image, filters its visible tiles on the spot. True when a complete frame is shown.
    bool RequestVisibleTiles();
    // What the paint is to draw.
    PreviewContent GetContent() const;
    // The paint drew results from their colour planes: the screen shows the whole frame now. Values that
    // waited for that go on to the next frame.
    void OnResultsDrawn();

    // Jobs of the level that is shown are pending or running.
    bool IsBusy() const;
    // The percentage of the visible tiles that have no job left; -1 when no tile is visible.
    int GetVisibleProgress() const;
    // The jobs keep failing, or cannot be queued. Nothing is queued until new values come, or Retry.
    bool HasFailed() const;
    void Retry() { m_failures = 0; }

private:
    void OnTileFinished() override;
    void OnJobsFailed() override;

    bool PrefersReducedLevelFor(const CValueDataList& values) const;
    PreviewLevel& GetLevelFor(const CValueDataList& values) const;
    bool IsVisible(const CImageTile& tile) const;
    bool IsSharpEnough(const CTileBitmap* bitmap, const CImage& image) const;
    bool HoldsUnshownResults() const;
    bool IsComplete() const;
    bool Present();
    bool GivesUpFrame() const;
    bool BeginsNextFrame();
    void BeginFrame();
    void OutdateResults() noexcept;
    void Outdate(CImageTile& tile) noexcept;
    void ReleaseUnseenTiles() noexcept;
    void RefineCoarseBitmaps() noexcept;
    void QueueVisibleTiles();
    void RenderQuickImage();

    CPreviewLevels& m_levels;
    const CViewport& m_viewport;
    CImageFilter& m_filter;
    std::function<void(bool)> m_onProgress;
    std::function<bool()> m_isPointerHeld;
    CValueDataList m_values;  // the latest; the frame may have older ones
    CPreviewFrame m_frame;
    PreviewMode m_mode = PreviewMode::Accurate;
    bool m_wantsQuickImage = false;
    int m_failures = 0;
};

}  // namespace vx
