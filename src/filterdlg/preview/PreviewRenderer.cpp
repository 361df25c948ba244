#include "filterdlg/preview/PreviewRenderer.h"

#include <algorithm>
#include <utility>

#include "imaging/tiles/ImageDataProvider.h"
#include "platform/Boundary.h"

namespace vx {
namespace {

// Any job that fails takes all the others with it, a thumbnail's too, so a second try is worth while.
constexpr int kMaxFailures = 2;

// Drawn at a quarter of its size or less, a tile shows no more than a bitmap of a quarter of its size holds,
// and the host draws a sixteenth of the pixels. A Fast Preview is drawn at more than that.
constexpr float kLargestReducedZoom = 25;
constexpr int kBitmapReduction = 4;

constexpr FourCCId kMaskParameters[] = {param::kMaskHue,      param::kMaskSaturation, param::kMaskLuminance,
                                        param::kMaskLatitude, param::kMaskOpacity,    param::kMaskFuzziness,
                                        param::kMaskMatte};

bool HasResult(const CImageTile* tile) {
    return !tile->IsDirty();
}

}  // namespace

CPreviewRenderer::CPreviewRenderer(CPreviewLevels& levels, const CViewport& viewport, CImageFilter& filter,
                                   std::function<void()> onProgress, std::function<bool()> isPointerHeld)
    : m_levels(levels),
      m_viewport(viewport),
      m_filter(filter),
      m_onProgress(std::move(onProgress)),
      m_isPointerHeld(std::move(isPointerHeld)) {
    m_filter.AddListener(*this);
}

CPreviewRenderer::~CPreviewRenderer() {
    m_filter.RemoveListener(*this);
    for (const PreviewLevel& level : m_levels.GetAll()) m_filter.CancelJobsAndWait(level.after);
}

bool CPreviewRenderer::SetValues(const CValueDataList& values) {
    const CValueDataList changed = m_values.empty() ? values : CollectChangedValues(m_values, values);
    if (changed.empty()) return false;

    // What can throw comes first, so that the results and the values never part company.
    CValueDataList copy = values;
    if (!IsFrameUnderWay()) m_filter.SetValues(values);
    m_values = std::move(copy);
    const bool maskChanged =
        std::ranges::any_of(kMaskParameters, [&](FourCCId id) { return changed.FindValue(id) != nullptr; });
    m_wantsQuickImage = GetMatte() != MaskMatte::None && (maskChanged || m_wantsQuickImage);

    m_valuesWait = IsFrameUnderWay();
    if (!m_valuesWait) OutdateResults();
    return true;
}

// The frame's tiles have jobs that are pending, running or not yet taken.
bool CPreviewRenderer::IsFrameUnderWay() const {
    return std::ranges::any_of(GetVisibleTiles(GetLevel().after), [&](const CImageTile* tile) {
        return m_queuedSinceChange.contains(tile) && HasJob(*tile);
    });
}

// Finished tiles that are still to be drawn.
bool CPreviewRenderer::HoldsUnshownResults() const {
    return std::ranges::any_of(GetVisibleTiles(GetLevel().after), [](const CImageTile* tile) {
        return HasResult(tile) && (tile->HasColor() || tile->HasNextBitmap());
    });
}

bool CPreviewRenderer::GivesUpFrame() const {
    constexpr int kNearlyDone = 75;  // percent
    return m_valuesWait && !m_gaveUpFrame && !m_isPointerHeld() && GetVisibleProgress() < kNearlyDone &&
           IsFrameUnderWay();
}

void CPreviewRenderer::BeginFrame() {
    m_filter.SetValues(m_values);
    m_valuesWait = false;
    OutdateResults();
}

void CPreviewRenderer::OnFrameShown() {
    if (m_valuesWait) RequestVisibleTiles();
}

MaskMatte CPreviewRenderer::GetMatte() const {
    return m_values.IsOn(param::kApplyMask) ? m_values.GetValueAs<MaskMatte>(param::kMaskMatte)
                                            : MaskMatte::None;
}

bool CPreviewRenderer::PrefersReducedLevel() const {
    return m_mode == PreviewMode::Fast || !m_levels.HasFullResolution() || GetMatte() != MaskMatte::None;
}

PreviewLevel& CPreviewRenderer::GetLevel() const {
    return m_levels.GetLevelForZoom(m_viewport.GetZoom(), PrefersReducedLevel());
}

std::vector<CImageTile*> CPreviewRenderer::GetVisibleTiles(CImage& image) const {
    std::vector<CImageTile*> visible;
    for (CImageTile& tile : image.GetTiles())
        if (IsVisible(tile)) visible.push_back(&tile);
    return visible;
}

int CPreviewRenderer::GetBitmapReduction(const CImage& image) const {
    return m_viewport.GetZoom() / image.GetScale() <= kLargestReducedZoom ? kBitmapReduction : 1;
}

void CPreviewRenderer::RequestVisibleTiles() {
    ReleaseUnseenTiles();
    RefineCoarseBitmaps();
    if (m_values.empty() || HasFailed()) return;
    if (GivesUpFrame()) {
        m_gaveUpFrame = true;
        BeginFrame();
    } else if (m_valuesWait && !IsFrameUnderWay() && !HoldsUnshownResults()) {
        BeginFrame();
    }
    if (!GuardBoundary("queueing the preview's tiles", [&] { QueueVisibleTiles(); }))
        m_failures = kMaxFailures;
}

void CPreviewRenderer::QueueVisibleTiles() {
    for (CImageTile* tile : GetVisibleTiles(GetLevel().after)) {
        if (HasResult(tile) || HasJob(*tile)) continue;
        m_queuedSinceChange.insert(tile);
        m_filter.QueueJob(*tile);
        m_filter.Run();
    }
}

PreviewContent CPreviewRenderer::PrepareContent() {
    const std::vector<CImageTile*> tiles = GetVisibleTiles(GetLevel().after);
    if (std::ranges::all_of(tiles, HasResult)) {
        m_wantsQuickImage = false;
        m_gaveUpFrame = false;
        for (CImageTile* tile : tiles)
            if (tile->HasNextBitmap()) tile->ShowNextBitmap();
        if (m_valuesWait && !HoldsUnshownResults()) RequestVisibleTiles();
        return PreviewContent::Finished;
    }
    if (HasFailed()) return PreviewContent::Unfiltered;
    if (m_wantsQuickImage && RenderQuickImage()) return PreviewContent::Quick;
    return std::ranges::all_of(tiles, &CImageTile::HasBitmap) ? PreviewContent::Previous
                                                              : PreviewContent::Unfiltered;
}

bool CPreviewRenderer::IsBusy() const {
    return m_filter.IsBusyWith(GetLevel().after);
}

int CPreviewRenderer::GetVisibleProgress() const {
    const std::vector<CImageTile*> tiles = GetVisibleTiles(GetLevel().after);
    if (tiles.empty()) return -1;
    const auto busy = std::ranges::count_if(tiles, [&](const CImageTile* tile) { return HasJob(*tile); });
    return static_cast<int>(100 - busy * 100 / std::ssize(tiles));
}

bool CPreviewRenderer::HasFailed() const {
    return m_failures >= kMaxFailures;
}

void CPreviewRenderer::OnTileFinished() {
    bool collected = false;
    for (PreviewLevel& level : m_levels.GetAll()) {
        for (CImageTile& tile : level.after.GetTiles()) {
            if (!m_filter.IsJobFinished(tile)) continue;
            m_filter.CancelJob(tile);
            tile.SetDirty(!m_queuedSinceChange.contains(&tile));
            if (HasResult(&tile) && &level == &GetLevel() && IsVisible(tile))
                GuardBoundary("preparing a tile for the screen", [&] {
                    tile.GetOwner().GetDataProvider().PrepareNextBitmap(tile,
                                                                        GetBitmapReduction(level.after));
                });
            collected = true;
        }
    }
    if (!collected) return;
    RequestVisibleTiles();
    m_onProgress();
}

void CPreviewRenderer::OnJobsFailed() {
    if (m_valuesWait) BeginFrame();
    if (std::ranges::all_of(GetVisibleTiles(GetLevel().after), HasResult)) return;
    ++m_failures;
    RequestVisibleTiles();
    m_onProgress();
}

bool CPreviewRenderer::IsVisible(const CImageTile& tile) const {
    return m_viewport.Shows(tile.GetRect(), tile.GetOwner().GetScale());
}

bool CPreviewRenderer::HasJob(const CImageTile& tile) const {
    return m_filter.IsJobPending(tile) || m_filter.IsJobRunning(tile) || m_filter.IsJobFinished(tile);
}

void CPreviewRenderer::Outdate(CImageTile& tile) noexcept {
    tile.SetDirty(true);
    tile.ForgetNextBitmap();
    m_filter.CancelJob(tile);
    if (!m_filter.IsJobRunning(tile)) tile.Unload();
}

void CPreviewRenderer::OutdateResults() noexcept {
    for (PreviewLevel& level : m_levels.GetAll())
        for (CImageTile& tile : level.after.GetTiles()) Outdate(tile);
    for (CImageTile& tile : m_levels.GetQuickImage().GetTiles()) Outdate(tile);
    m_queuedSinceChange.clear();
    m_failures = 0;
}

// A tile that is out of sight keeps a current result, unless memory is short, and nothing else.
void CPreviewRenderer::ReleaseUnseenTiles() noexcept {
    const PreviewLevel& shown = GetLevel();
    const bool shortOfMemory = !m_levels.HasFullResolution();
    for (PreviewLevel& level : m_levels.GetAll()) {
        for (CImageTile& tile : level.after.GetTiles()) {
            if (&level == &shown && IsVisible(tile)) continue;
            if (shortOfMemory) level.before.GetTiles()[tile.GetIndex()].DropBitmap();
            if (HasResult(&tile) && !shortOfMemory) continue;
            Outdate(tile);
            tile.DropBitmap();
        }
    }
}

// After zooming in, a bitmap that was made for a smaller zoom looks blurred. A result is filtered again,
// which keeps the screen fluid; the blurred bitmaps stand in meanwhile. An unfiltered tile is only drawn
// again.
void CPreviewRenderer::RefineCoarseBitmaps() noexcept {
    PreviewLevel& shown = GetLevel();
    const int wanted = GetBitmapReduction(shown.after);
    const auto isCoarse = [&](const CTileBitmap* bitmap) {
        return bitmap && bitmap->GetReduction() > wanted;
    };
    for (CImageTile* tile : GetVisibleTiles(shown.after)) {
        const CTileBitmap* result = tile->HasNextBitmap() ? tile->GetNextBitmap()
                                    : tile->HasColor()    ? nullptr
                                                          : tile->GetBitmap();
        if (HasResult(tile) && isCoarse(result)) Outdate(*tile);
    }
    for (CImageTile* tile : GetVisibleTiles(shown.before))
        if (isCoarse(tile->GetBitmap())) tile->DropBitmap();
}

// False when there is nothing to show: the jobs that are under way will do instead.
bool CPreviewRenderer::RenderQuickImage() {
    const std::vector<CImageTile*> tiles = GetVisibleTiles(m_levels.GetQuickImage());
    GuardBoundary("the quick preview", [&] {
        for (CImageTile* tile : tiles) {
            if (HasResult(tile) || !tile->Load()) continue;
            m_filter.RunJobNow(*tile, &m_values);
            tile->SetDirty(false);
            m_filter.DelayTicks();
        }
    });
    return !tiles.empty() && std::ranges::all_of(tiles, HasResult);
}

}  // namespace vx
