/*
 * Keeps a list of thumbnails, each filled by one job on the shared filter. AddImage queues the job
 * and puts the image in front; once the filter reports finished tiles, OnTileFinished marks the
 * images ready and tells the owner, and DrawThumbnail will then paint them. FindImage also moves
 * what it finds to the front, so TrimImages can drop from the back.
 */
#include "imaging/jobs/MultiFilter.h"

#include <algorithm>

namespace vx {

CMultiFilter::CMultiFilter(CImageFilter& filter, CImageDataProvider& source, const CValueList& liveValues,
                           int thumbnailSize)
    : m_filter(filter),
      m_source(source),
      m_liveValues(liveValues),
      m_layout(ImageLayout::Reduced(source.GetSize(), thumbnailSize)) {
    m_filter.AddListener(*this);
}

CMultiFilter::~CMultiFilter() {
    // Queued jobs point at tiles in m_images, so they are cancelled before the list is destroyed.
    TrimImages(0);
    m_filter.RemoveListener(*this);
}

void CMultiFilter::AddImage(const CValueDataList& values, int key, int keepCount) {
    // Leaves room for the new one: a `keepCount` of 3 trims to 2 first.
    if (keepCount != 0) TrimImages(keepCount - 1);
    if (!m_source.MakeImageAvailable(m_layout)) return;

    std::list<CMultiFilterImage> added;  // joins the others only once its job is queued
    CMultiFilterImage& image = added.emplace_back(m_source, m_layout, key);
    if (image.GetTiles().empty()) {
        image.m_ready = true;
    } else {
        const CValueDataList complete = CompleteValues(values);
        m_filter.QueueJob(image.GetTiles().front(), false, &complete);
    }
    // Splicing moves the list node itself, so the tile pointer given to the job stays valid.
    m_images.splice(m_images.begin(), added);
    m_filter.Run();
}

CValueDataList CMultiFilter::CompleteValues(CValueDataList values) const {
    // An entry's own value wins; live values only fill the gaps.
    for (const CValue& live : m_liveValues)
        if (!values.FindValue(live.GetId())) values.Add({live.GetId(), live.GetValue()});
    return values;
}

CMultiFilterImage* CMultiFilter::FindImage(int key) {
    const auto found = std::ranges::find(m_images, key, &CMultiFilterImage::GetKey);
    if (found == m_images.end()) return nullptr;
    m_images.splice(m_images.begin(), m_images, found);
    return &*found;
}

void CMultiFilter::TrimImages(int count) noexcept {
    while (std::ssize(m_images) > std::max(count, 0)) {
        m_filter.CancelJobsAndWait(m_images.back());
        m_images.pop_back();
    }
}

void CMultiFilter::DrawThumbnail(ControlDraw& target, CMultiFilterImage& image, Point cell) const {
    if (!image.IsReady() || image.GetTiles().empty()) return;
    CImageTile& tile = image.GetTiles().front();
    const int renderedSide = m_layout.tileSize;
    const auto centered = [&](int start, int extent) {
        // With a cell of 200 and a rendered side of 256, an extent of 128 draws as 100 pixels and
        // starts 50 in.
        const int drawn = extent * m_cellSize / renderedSide;
        const int wholePixels = start + (m_cellSize - drawn) / 2;
        return static_cast<float>(wholePixels);
    };
    const TilePlacement placement{centered(cell.x, tile.GetPaddedRect().Width()),
                                  centered(cell.y, tile.GetPaddedRect().Height()),
                                  static_cast<float>(m_cellSize) * 100 / static_cast<float>(renderedSide)};
    m_source.DrawTile(target, tile, placement, false);
}

void CMultiFilter::OnTileFinished() {
    bool anyNew = false;
    for (CMultiFilterImage& image : m_images) {
        // An image without tiles was marked ready in AddImage, so front() is never reached for it.
        if (image.m_ready || !m_filter.IsJobFinished(image.GetTiles().front())) continue;
        image.m_ready = true;
        anyNew = true;
    }
    // Called after the loop, so the owner may add or trim thumbnails from here.
    if (anyNew) OnJobFinished();
}

// Their jobs are gone. Forgetting them lets the owner ask again.
void CMultiFilter::OnJobsFailed() {
    m_images.remove_if([](const CMultiFilterImage& image) { return !image.IsReady(); });
}

}  // namespace vx
