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

// The tile holds a result of the values with that number, however sharp.
bool HoldsResultOf(const CImageTile& tile, int number) {
    const auto holds = [&](const CTileBitmap* bitmap) { return bitmap && bitmap->GetNumber() == number; };
    return (tile.HasColor() && tile.GetColorNumber() == number) || holds(tile.GetNextBitmap()) ||
           holds(tile.GetBitmap());
}

}  // namespace

CPreviewRenderer::CPreviewRenderer(CPreviewLevels& levels, const CViewport& viewport, CImageFilter& filter,
                                   std::function<void(bool)> onProgress, std::function<bool()> isPointerHeld)
    : m_levels(levels),
      m_viewport(viewport),
      m_filter(filter),
      m_onProgress(std::move(onProgress)),
      m_isPointerHeld(std::move(isPointerHeld)),
      m_frame(filter, viewport),
      m_afterPaint([this] { OnAfterPaint(); }) {
    m_filter.AddListener(*this);
}

CPreviewRenderer::~CPreviewRenderer() {
    m_filter.RemoveListener(*this);
    for (const PreviewLevel& level : m_levels.GetAll()) m_filter.CancelJobsAndWait(level.after);
}

bool CPreviewRenderer::SetValues(const CValueDataList& values) {
    const CValueDataList changed = m_values.empty() ? values : CollectChangedValues(m_values, values);
    if (changed.empty()) return false;

    // Decided once, before anything changes: the matte among the values may change the level. A change of
    // the mask under a matte is to be seen at once, and the frame under way would show older values after
    // it: it is given up.
    const bool maskChanged =
        std::ranges::any_of(kMaskParameters, [&](FourCCId id) { return changed.FindValue(id) != nullptr; });
    const bool showsMatte = MatteOf(values) != MaskMatte::None;
    const bool wait = !(showsMatte && maskChanged) && m_frame.KeepsWaiting(GetLevelFor(values));
    CValueDataList copy = values;  // what can throw comes first, so that the frame and the values agree
    if (!wait) m_frame.Begin(values, GetLevelFor(values));
    m_values = std::move(copy);
    if (wait)
        m_frame.SetWaitingValues();
    else
        OutdateResults();
    m_wantsQuickImage = showsMatte && (maskChanged || m_wantsQuickImage);
    return true;
}

TileStage CPreviewRenderer::GetStage(const CImageTile& tile) const {
    const int number = m_frame.GetNumber();
    if (number == 0) return TileStage::Outdated;
    if (m_frame.Holds(tile) && m_filter.HasJob(tile)) return TileStage::Filtering;
    if (tile.HasColor() && tile.GetColorNumber() == number) return TileStage::InPlanes;
    const CImage& image = tile.GetOwner();
    const auto holds = [&](const CTileBitmap* bitmap) {
        return bitmap && bitmap->GetNumber() == number && IsSharpEnough(bitmap, image);
    };
    if (holds(tile.GetNextBitmap())) return TileStage::Prepared;
    if (holds(tile.GetBitmap())) return TileStage::Shown;
    return TileStage::Outdated;
}

// Of the frame's values, however sharp.
bool CPreviewRenderer::HoldsResult(const CImageTile& tile) const {
    return m_frame.GetNumber() > 0 && HoldsResultOf(tile, m_frame.GetNumber());
}

// Finished tiles that are still to be drawn.
bool CPreviewRenderer::HoldsUnshownResults() const {
    return std::ranges::any_of(GetVisibleTiles(GetLevel().after), [&](const CImageTile* tile) {
        const TileStage stage = GetStage(*tile);
        return stage == TileStage::InPlanes || stage == TileStage::Prepared;
    });
}

// Every visible tile has a result that can be drawn at this zoom.
bool CPreviewRenderer::IsComplete() const {
    return m_frame.GetNumber() > 0 &&
           std::ranges::all_of(GetVisibleTiles(GetLevel().after), [&](const CImageTile* tile) {
               const TileStage stage = GetStage(*tile);
               return stage != TileStage::Outdated && stage != TileStage::Filtering;
           });
}

// Shows a complete frame from the tiles' bitmaps, and tells whether there was one.
bool CPreviewRenderer::Present() {
    if (!IsComplete()) return false;
    m_wantsQuickImage = false;
    m_frame.SetFollowsGivenUpFrame(false);
    for (CImageTile* tile : GetVisibleTiles(GetLevel().after))
        if (GetStage(*tile) == TileStage::Prepared) tile->ShowNextBitmap();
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

// Results that the paint could not draw, because the host failed, keep the values waiting.
void CPreviewRenderer::OnDrawn(const PreviewPicture& picture) {
    m_drawn = picture;
    m_highestDrawn = std::max(m_highestDrawn, picture.number);
    if (picture.content == PreviewContent::Finished && m_frame.HasWaitingValues() && !HoldsUnshownResults())
        m_afterPaint.Post();
}

// What the paint showed is on the screen already.
void CPreviewRenderer::OnAfterPaint() {
    if (!m_frame.HasWaitingValues()) return;
    if (GuardBoundary("going on after a paint", [&] { RequestVisibleTiles(); })) m_onProgress(false);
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

// A bitmap that is not as sharp as the zoom wants is filtered again, which keeps the screen fluid.
void CPreviewRenderer::QueueVisibleTiles() {
    for (CImageTile* tile : GetVisibleTiles(GetLevel().after)) {
        if (GetStage(*tile) != TileStage::Outdated || m_filter.HasJob(*tile)) continue;
        tile->DiscardNextBitmap();
        m_frame.Queue(*tile);
    }
}

PreviewPicture CPreviewRenderer::GetContent() const {
    const int number = m_frame.GetNumber();
    const std::vector<CImageTile*> tiles = GetVisibleTiles(GetLevel().after);
    const bool finished = std::ranges::all_of(tiles, [&](const CImageTile* tile) {
        const TileStage stage = GetStage(*tile);
        return stage == TileStage::InPlanes || stage == TileStage::Shown;
    });
    if (number > 0 && finished) return {PreviewContent::Finished, number};
    if (HasFailed()) return {};
    if (m_wantsQuickImage) {
        const std::vector<CImageTile*> quick = GetVisibleTiles(m_levels.GetQuickImage());
        if (!quick.empty() &&
            std::ranges::all_of(quick, [&](const CImageTile* tile) { return HoldsResultOf(*tile, number); }))
            return {PreviewContent::Quick, number};
    }
    if (const std::optional<int> previous = GetPreviousNumber()) return {PreviewContent::Previous, *previous};
    return {};
}

// The number of the earlier result that every visible tile shows, as sharp as the zoom wants, if that is
// not older than what the screen has shown.
std::optional<int> CPreviewRenderer::GetPreviousNumber() const {
    CImage& image = GetLevel().after;
    const std::vector<CImageTile*> tiles = GetVisibleTiles(image);
    if (tiles.empty() || !tiles.front()->HasBitmap()) return std::nullopt;
    const int number = tiles.front()->GetBitmap()->GetNumber();
    const bool whole = std::ranges::all_of(tiles, [&](const CImageTile* tile) {
        return IsSharpEnough(tile->GetBitmap(), image) && tile->GetBitmap()->GetNumber() == number;
    });
    if (!whole || number == 0 || number < m_highestDrawn) return std::nullopt;
    return number;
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

// A result of values that are no longer wanted is thrown away.
void CPreviewRenderer::OnTileFinished() {
    bool collected = false;
    for (PreviewLevel& level : m_levels.GetAll()) {
        for (CImageTile& tile : level.after.GetTiles()) {
            if (!m_filter.IsJobFinished(tile)) continue;
            m_filter.CancelJob(tile);
            collected = true;
            if (!m_frame.Holds(tile)) {
                tile.Unload();
                continue;
            }
            tile.SetColorNumber(m_frame.GetNumber());
            if (&level == &GetLevel() && IsVisible(tile))
                GuardBoundary("preparing a tile for the screen", [&] {
                    tile.GetOwner().GetDataProvider().PrepareNextBitmap(tile,
                                                                        GetBitmapReduction(level.after));
                });
        }
    }
    if (!collected) return;
    m_onProgress(RequestVisibleTiles());
}

void CPreviewRenderer::OnJobsFailed() {
    if (m_frame.HasWaitingValues()) BeginFrame();
    if (std::ranges::all_of(GetVisibleTiles(GetLevel().after),
                            [&](const CImageTile* tile) { return HoldsResult(*tile); }))
        return;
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
    tile.DiscardNextBitmap();
    m_filter.CancelJob(tile);
    if (!m_filter.IsJobRunning(tile)) tile.Unload();
}

// The bitmaps that the screen shows stay, until they are drawn over.
void CPreviewRenderer::OutdateResults() noexcept {
    for (PreviewLevel& level : m_levels.GetAll())
        for (CImageTile& tile : level.after.GetTiles()) Outdate(tile);
    for (CImageTile& tile : m_levels.GetQuickImage().GetTiles()) Outdate(tile);
    m_failures = 0;
}

// A tile that is out of sight keeps a result of the frame's values, unless memory is short, and nothing else.
void CPreviewRenderer::ReleaseUnseenTiles() noexcept {
    const PreviewLevel& shown = GetLevel();
    const bool shortOfMemory = !m_levels.HasFullResolution();
    for (PreviewLevel& level : m_levels.GetAll()) {
        for (CImageTile& tile : level.after.GetTiles()) {
            if (&level == &shown && IsVisible(tile)) continue;
            if (shortOfMemory) level.before.GetTiles()[tile.GetIndex()].DropBitmap();
            if (HoldsResult(tile) && !shortOfMemory) continue;
            Outdate(tile);
            tile.DropBitmap();
        }
    }
}

// With the frame's values, so that the frame that follows shows no older ones.
void CPreviewRenderer::RenderQuickImage() {
    const std::vector<CImageTile*> tiles = GetVisibleTiles(m_levels.GetQuickImage());
    const int number = m_frame.GetNumber();
    GuardBoundary("the quick preview", [&] {
        for (CImageTile* tile : tiles) {
            if (HoldsResultOf(*tile, number) || !tile->Load()) continue;
            m_filter.RunJobNow(*tile, &m_frame.GetValues());
            tile->SetColorNumber(number);
            m_filter.DelayTicks();
        }
    });
}

}  // namespace vx
