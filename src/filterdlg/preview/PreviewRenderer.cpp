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

MaskMatte MatteOf(const CValueDataList& values) {
    return values.IsOn(param::kApplyMask) ? values.GetValueAs<MaskMatte>(param::kMaskMatte) : MaskMatte::None;
}

bool HasResult(const CImageTile* tile) {
    return !tile->IsDirty();
}

}  // namespace

CPreviewRenderer::CPreviewRenderer(CPreviewLevels& levels, const CViewport& viewport, CImageFilter& filter,
                                   std::function<void(bool)> onProgress, std::function<bool()> isPointerHeld)
    : m_levels(levels),
      m_viewport(viewport),
      m_filter(filter),
      m_onProgress(std::move(onProgress)),
      m_isPointerHeld(std::move(isPointerHeld)),
      m_frame(filter, viewport) {
    m_filter.AddListener(*this);
}

CPreviewRenderer::~CPreviewRenderer() {
    m_filter.RemoveListener(*this);
    for (const PreviewLevel& level : m_levels.GetAll()) m_filter.CancelJobsAndWait(level.after);
}

bool CPreviewRenderer::SetValues(const CValueDataList& values) {
    const CValueDataList changed = m_values.empty() ? values : CollectChangedValues(m_values, values);
    if (changed.empty()) return false;

    // Decided once, before anything changes: the matte among the values may change the level.
    PreviewLevel& level = GetLevelFor(values);
    const bool wait = m_frame.KeepsWaiting(level);
    CValueDataList copy = values;  // what can throw comes first, so that the frame and the values agree
    if (!wait) m_frame.Begin(values, level);
    m_values = std::move(copy);
    if (wait)
        m_frame.SetWaitingValues();
    else
        OutdateResults();
    const bool maskChanged =
        std::ranges::any_of(kMaskParameters, [&](FourCCId id) { return changed.FindValue(id) != nullptr; });
    m_wantsQuickImage = GetMatte() != MaskMatte::None && (maskChanged || m_wantsQuickImage);
    return true;
}

// Finished tiles that are still to be drawn.
bool CPreviewRenderer::HoldsUnshownResults() const {
    return std::ranges::any_of(GetVisibleTiles(GetLevel().after), [](const CImageTile* tile) {
        return HasResult(tile) && (tile->HasColor() || tile->HasNextBitmap());
    });
}

// Every visible tile has a result that can be drawn at this zoom.
bool CPreviewRenderer::IsComplete() const {
    const CImage& image = GetLevel().after;
    return std::ranges::all_of(GetVisibleTiles(GetLevel().after), [&](const CImageTile* tile) {
        return HasResult(tile) && (tile->HasColor() || IsSharpEnough(tile->GetNextBitmap(), image) ||
                                   (!tile->HasNextBitmap() && IsSharpEnough(tile->GetBitmap(), image)));
    });
}

// Shows a complete frame from the tiles' bitmaps, and tells whether there was one.
bool CPreviewRenderer::Present() {
    if (m_values.empty() || !IsComplete()) return false;
    m_wantsQuickImage = false;
    m_frame.SetFollowsGivenUpFrame(false);
    for (CImageTile* tile : GetVisibleTiles(GetLevel().after))
        if (tile->HasNextBitmap()) tile->ShowNextBitmap();
    return true;
}

bool CPreviewRenderer::GivesUpFrame() const {
    constexpr int kNearlyDone = 75;  // percent
    return !m_frame.FollowsGivenUpFrame() && !m_isPointerHeld() && GetVisibleProgress() < kNearlyDone &&
           m_frame.IsUnderWay();
}

// Values that wait go on when the frame that they wait for is no longer shown, is done and drawn, or is
// given up for them.
bool CPreviewRenderer::BeginsNextFrame() {
    if (!m_frame.HasWaitingValues()) return false;
    if (m_frame.GetLevel() != &GetLevel()) return true;
    if (GivesUpFrame()) {
        m_frame.SetFollowsGivenUpFrame(true);
        return true;
    }
    return !m_frame.IsUnderWay() && !HoldsUnshownResults();
}

void CPreviewRenderer::BeginFrame() {
    m_frame.Begin(m_values, GetLevel());
    OutdateResults();
}

void CPreviewRenderer::OnResultsDrawn() {
    if (m_frame.HasWaitingValues()) RequestVisibleTiles();
}

MaskMatte CPreviewRenderer::GetMatte() const {
    return MatteOf(m_values);
}

bool CPreviewRenderer::PrefersReducedLevel() const {
    return PrefersReducedLevelFor(m_values);
}

bool CPreviewRenderer::PrefersReducedLevelFor(const CValueDataList& values) const {
    return m_mode == PreviewMode::Fast || !m_levels.HasFullResolution() || MatteOf(values) != MaskMatte::None;
}

PreviewLevel& CPreviewRenderer::GetLevel() const {
    return GetLevelFor(m_values);
}

// The level that shows these values.
PreviewLevel& CPreviewRenderer::GetLevelFor(const CValueDataList& values) const {
    return m_levels.GetLevelForZoom(m_viewport.GetZoom(), PrefersReducedLevelFor(values));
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

bool CPreviewRenderer::RequestVisibleTiles() {
    ReleaseUnseenTiles();
    RefineCoarseBitmaps();
    if (m_values.empty() || HasFailed()) return false;
    const bool presented = Present();
    if (BeginsNextFrame())
        BeginFrame();
    else if (!m_frame.HasWaitingValues())
        m_frame.MoveTo(GetLevel());
    if (!GuardBoundary("queueing the preview's tiles", [&] { QueueVisibleTiles(); }))
        m_failures = kMaxFailures;
    if (m_wantsQuickImage && !IsComplete()) RenderQuickImage();
    return presented;
}

void CPreviewRenderer::QueueVisibleTiles() {
    for (CImageTile* tile : GetVisibleTiles(GetLevel().after))
        if (!HasResult(tile) && !m_filter.HasJob(*tile)) m_frame.Queue(*tile);
}

PreviewContent CPreviewRenderer::GetContent() const {
    const CImage& image = GetLevel().after;
    const std::vector<CImageTile*> tiles = GetVisibleTiles(GetLevel().after);
    const bool presented = std::ranges::none_of(tiles, &CImageTile::HasNextBitmap);
    if (!m_values.empty() && IsComplete() && presented) return PreviewContent::Finished;
    if (HasFailed()) return PreviewContent::Unfiltered;
    if (m_wantsQuickImage) {
        const std::vector<CImageTile*> quick = GetVisibleTiles(m_levels.GetQuickImage());
        if (!quick.empty() && std::ranges::all_of(quick, HasResult)) return PreviewContent::Quick;
    }
    const bool previous = std::ranges::all_of(
        tiles, [&](const CImageTile* tile) { return IsSharpEnough(tile->GetBitmap(), image); });
    return previous ? PreviewContent::Previous : PreviewContent::Unfiltered;
}

bool CPreviewRenderer::IsBusy() const {
    return m_filter.IsBusyWith(GetLevel().after);
}

int CPreviewRenderer::GetVisibleProgress() const {
    const std::vector<CImageTile*> tiles = GetVisibleTiles(GetLevel().after);
    if (tiles.empty()) return -1;
    const auto busy =
        std::ranges::count_if(tiles, [&](const CImageTile* tile) { return m_filter.HasJob(*tile); });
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
            tile.SetDirty(!m_frame.Holds(tile));
            if (HasResult(&tile) && &level == &GetLevel() && IsVisible(tile))
                GuardBoundary("preparing a tile for the screen", [&] {
                    tile.GetOwner().GetDataProvider().PrepareNextBitmap(tile,
                                                                        GetBitmapReduction(level.after));
                });
            collected = true;
        }
    }
    if (!collected) return;
    m_onProgress(RequestVisibleTiles());
}

void CPreviewRenderer::OnJobsFailed() {
    if (m_frame.HasWaitingValues()) BeginFrame();
    if (std::ranges::all_of(GetVisibleTiles(GetLevel().after), HasResult)) return;
    ++m_failures;
    RequestVisibleTiles();
    m_onProgress(false);
}

bool CPreviewRenderer::IsVisible(const CImageTile& tile) const {
    return IsTileVisible(m_viewport, tile);
}

bool CPreviewRenderer::IsSharpEnough(const CTileBitmap* bitmap, const CImage& image) const {
    return bitmap && bitmap->GetReduction() <= GetBitmapReduction(image);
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

// After zooming in, a bitmap that was made for a smaller zoom would look blocky, and is never drawn. A result
// that is held in one only is filtered again, which keeps the screen fluid; the unfiltered picture stands in
// meanwhile.
void CPreviewRenderer::RefineCoarseBitmaps() noexcept {
    CImage& image = GetLevel().after;
    for (CImageTile* tile : GetVisibleTiles(image)) {
        const CTileBitmap* result = tile->HasNextBitmap() ? tile->GetNextBitmap()
                                    : tile->HasColor()    ? nullptr
                                                          : tile->GetBitmap();
        if (HasResult(tile) && result && !IsSharpEnough(result, image)) Outdate(*tile);
    }
}

void CPreviewRenderer::RenderQuickImage() {
    const std::vector<CImageTile*> tiles = GetVisibleTiles(m_levels.GetQuickImage());
    GuardBoundary("the quick preview", [&] {
        for (CImageTile* tile : tiles) {
            if (HasResult(tile) || !tile->Load()) continue;
            m_filter.RunJobNow(*tile, &m_values);
            tile->SetDirty(false);
            m_filter.DelayTicks();
        }
    });
}

}  // namespace vx
