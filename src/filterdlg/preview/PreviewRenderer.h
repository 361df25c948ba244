#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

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
    Previous,    // the screen bitmaps of an earlier result, while the jobs run
    Quick,       // the current values on the quick image, while the jobs run
    Unfiltered,  // while the jobs run, after they have failed, and before there are values
};

// Keeps the visible part of the preview filtered with the current values.
//
// A filtered tile is dirty from the moment that the values change until a job with those values has been
// collected; a bitmap that it has in between is an earlier result. A clean tile holds its result in its
// colour planes until it is drawn, and in its bitmap from then on.
class CPreviewRenderer : private CImageFilterHandler {
public:
    // The first three must outlive this object. `onProgress` hears that tiles have finished or failed.
    CPreviewRenderer(CPreviewLevels& levels, const CViewport& viewport, CImageFilter& filter,
                     std::function<void()> onProgress);
    CPreviewRenderer(const CPreviewRenderer&) = delete;
    CPreviewRenderer& operator=(const CPreviewRenderer&) = delete;
    virtual ~CPreviewRenderer();

    // Outdates every result, at every level, unless the values are the same as before. True when it has.
    // Running jobs are not waited for, which would make a slider stutter: their results are thrown away.
    bool SetValues(const CValueDataList& values);
    void SetMode(PreviewMode mode) { m_mode = mode; }

    MaskMatte GetMatte() const;
    bool PrefersReducedLevel() const;
    PreviewLevel& GetLevel() const;
    std::vector<CImageTile*> GetVisibleTiles(CImage& image) const;

    // Queues the visible tiles that lack a result, and lets go of what is no longer wanted.
    void RequestVisibleTiles();
    // For the quick image, this filters its visible tiles on the spot.
    PreviewContent PrepareContent();

    // The percentage of the visible tiles that are done; none unless one of them has a job.
    std::optional<int> GetVisibleProgress() const;
    // The jobs keep failing, or cannot be queued. Nothing is queued until new values come, or Retry.
    bool HasFailed() const;
    void Retry() { m_failures = 0; }

private:
    void OnTileFinished() override;
    void OnJobsFailed() override;

    bool IsVisible(const CImageTile& tile) const;
    bool HasJob(const CImageTile& tile) const;
    void OutdateResults() noexcept;
    void Outdate(CImageTile& tile) noexcept;
    void ReleaseUnseenTiles() noexcept;
    void QueueVisibleTiles();
    bool RenderQuickImage();

    CPreviewLevels& m_levels;
    const CViewport& m_viewport;
    CImageFilter& m_filter;
    std::function<void()> m_onProgress;
    CValueDataList m_values;
    std::set<const CImageTile*> m_queuedSinceChange;
    PreviewMode m_mode = PreviewMode::Accurate;
    bool m_wantsQuickImage = false;
    int m_failures = 0;
};

}  // namespace vx
