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
#include "platform/Wakeup.h"

namespace vx {

// What the paint can draw.
enum class PreviewContent {
    Finished,    // every visible tile, filtered with the frame's values
    Previous,    // the screen bitmaps of an earlier result, as sharp as the zoom wants, while the jobs run
    Quick,       // the frame's values on the quick image, while the jobs run
    Unfiltered,  // while the jobs run, after they have failed, and before there are values
};

// A whole picture: what it is, and the number of the values that it shows; 0 for the unfiltered picture.
struct PreviewPicture {
    PreviewContent content = PreviewContent::Unfiltered;
    int number = 0;

    bool operator==(const PreviewPicture&) const = default;
};

// Where a tile of the level that is shown stands with the frame's values. It moves down the list: queued,
// collected, made ready for the screen as it is collected or drawn from its planes by the paint, and shown
// with the rest of the frame. New values, or a zoom that wants a sharper bitmap, take it back to the top.
enum class TileStage {
    Outdated,   // it holds no result of them as sharp as the zoom wants: it is to be queued
    Filtering,  // its job with them is pending, running or not yet collected
    InPlanes,   // the result is in its colour planes, which the paint draws
    Prepared,   // the result is in its next bitmap, which is shown with the rest of the frame
    Shown,      // the result is its bitmap
};

// Keeps the visible part of the preview filtered with the current values.
//
// The visible tiles are filtered as one frame (CPreviewFrame), with one set of values, and shown together.
// Values that come while a frame is under way wait for it, and the next frame takes the latest of them. Once
// the pointer is let go, values that wait for a frame that is not yet three quarters done take its place at
// once: the user wants to see where the slider stopped. Not twice in a row, so that a key that is held down
// still shows pictures. A change of the mask under a matte does not wait: it is shown at once on the quick
// image, and the frame under way is given up.
//
// Every result carries the number of its values (CImageTile), and so the screen keeps three rules:
// - a picture is whole: every visible tile of one number, or the quick image, or the unfiltered picture;
// - the number on the screen never goes down, and once the values stop it ends on the latest;
// - no bitmap coarser than the zoom wants is drawn.
//
// Everything that changes what is shown happens here, when values come, the view moves or a job is
// collected. The paint only asks what to draw, and says what it drew.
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
    // Of a tile of the level that is shown.
    TileStage GetStage(const CImageTile& tile) const;

    // After the view has moved or the values have changed: lets go of what is no longer wanted, shows a
    // frame that is complete, begins the next, queues the visible tiles that lack a result and, for the quick
    // image, filters its visible tiles on the spot. True when a complete frame is shown.
    bool RequestVisibleTiles();
    // What the paint is to draw.
    PreviewPicture GetContent() const;
    // The paint drew this. Values that wait for the results that it drew from their planes go on soon after
    // the paint, not during it.
    void OnDrawn(const PreviewPicture& picture);
    const PreviewPicture& GetDrawn() const { return m_drawn; }

    // Jobs of the level that is shown are pending or running.
    bool IsBusy() const;
    // No job of the level that is shown is pending or running, and no values wait.
    bool IsDone() const { return !IsBusy() && !m_frame.HasWaitingValues(); }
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
    bool HoldsResult(const CImageTile& tile) const;
    bool HoldsUnshownResults() const;
    bool IsComplete() const;
    std::optional<int> GetPreviousNumber() const;
    bool Present();
    bool GivesUpFrame() const;
    bool BeginsNextFrame();
    void BeginFrame();
    void OnAfterPaint();
    void OutdateResults() noexcept;
    void Outdate(CImageTile& tile) noexcept;
    void ReleaseUnseenTiles() noexcept;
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
    PreviewPicture m_drawn;
    int m_highestDrawn = 0;  // the number of every picture drawn so far is at most this
    CWakeup m_afterPaint;
};

}  // namespace vx
