/*
 * Wraps the retouch of one tile in a job body and recycles the large work buffers between jobs.
 * OnJobStart turns the values into entries, gathers the tile's planes and lends the body a
 * FilterMemory; RunJob then works from what the body holds. OnJobEnd takes the memory back into
 * m_pool, and OnAllJobsDone frees it. No lock guards m_pool, so these hooks must not overlap.
 */
#include "imaging/skin/ImageVXFilter.h"

#include <algorithm>

#include "imaging/skin/FilterProcessor.h"
#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"
#include "platform/Debug.h"

namespace vx {
namespace {

class CSkinJob final : public CJobBody {
public:
    CSkinJob(TileJob job, std::unique_ptr<FilterMemory> memory, const Kernels& kernels)
        : m_job(std::move(job)), m_memory(std::move(memory)), m_kernels(kernels) {}

    // The processor keeps references to the job, the memory and the kernels, so it lives just for
    // this call, while the body owns all three.
    void RunJob() override { CGenericFilterProcessor(m_job, *m_memory, m_kernels).Run(); }

    // Leaves the body without the memory that RunJob dereferences, so take it back after the run.
    std::unique_ptr<FilterMemory> ReleaseFilterMemory() { return std::move(m_memory); }

private:
    TileJob m_job;
    std::unique_ptr<FilterMemory> m_memory;
    Kernels m_kernels;
};

// Only the core of a tile is written back, but on screen a sliver of its border may show at a seam.
TileRegion RegionOf(CImageTile& tile, bool writeResult) {
    const Rect whole = Rect::At({}, tile.GetPaddedRect().GetSize());
    TileRegion region = {.selection = tile.GetSelectionMask(),
                         .transparency = tile.GetTransparency(),
                         .coreRect = tile.GetCoreInPlanes(),
                         .outputRect = writeResult ? tile.GetCoreInPlanes() : whole,
                         .origin = tile.GetPaddedRect().TopLeft()};
    if (tile.IsSixteenBit())
        region.color = tile.GetColorPlanes<std::uint16_t>();
    else
        region.color = tile.GetColorPlanes<std::uint8_t>();
    return region;
}

}  // namespace

CImageVXFilter::CImageVXFilter(const CValueList& definitions, const Kernels& kernels)
    : m_definitions(definitions), m_kernels(kernels) {}

// Defined here because the header only declares FilterMemory, and destroying the pool needs the
// whole type.
CImageVXFilter::~CImageVXFilter() = default;

std::unique_ptr<CJobBody> CImageVXFilter::OnJobStart(const CImageFilterEntry& job) {
    CImageTile& tile = *job.tile;
    const CImage& image = tile.GetOwner();
    std::unique_ptr<FilterMemory> memory = AcquireFilterMemory(tile);

    TileJob work = {.region = RegionOf(tile, job.writeResult),
                    .entries = BuildEntries(*job.values, m_definitions, image.GetLayout()),
                    .scale = image.GetScale(),
                    .maskToTransparency = job.writeResult && image.GetDataProvider().CanWriteTransparency() &&
                                          IsMaskToTransparency(*job.values)};
    // A mask that leaves with the tile needs a plane from the tile, since pooled memory goes on to
    // another job.
    if (work.maskToTransparency)
        work.region.skinMask = tile.AllocateSkinMask();
    else if (work.entries.front().maskOn)
        work.region.skinMask = memory->GetSkinMask(work.region.Bounds());
    return std::make_unique<CSkinJob>(std::move(work), std::move(memory), m_kernels);
}

void CImageVXFilter::OnJobEnd(std::unique_ptr<CJobBody> body) {
    // The cast holds because OnJobStart makes no other kind of body.
    m_pool.push_back(static_cast<CSkinJob&>(*body).ReleaseFilterMemory());
}

void CImageVXFilter::OnAllJobsDone() noexcept {
    m_pool.clear();
}

std::unique_ptr<FilterMemory> CImageVXFilter::AcquireFilterMemory(const CImageTile& tile) {
    // Asks for the image's largest tile size, so the block can serve its other tiles too.
    const Size size = tile.GetOwner().GetMaxTileSize();
    const auto fitting = std::ranges::find_if(m_pool, [&](const auto& memory) { return memory->Fits(size); });
    if (fitting != m_pool.end()) {
        std::unique_ptr<FilterMemory> memory = std::move(*fitting);
        m_pool.erase(fitting);
        return memory;
    }

    // The new block takes the place of a small one, so that there are never more than there are threads.
    if (!m_pool.empty()) m_pool.pop_back();
    DebugPrint("HGAllocateFilterMemory: w=%d, h=%d\r\n", size.width, size.height);
    return std::make_unique<FilterMemory>(size);
}

}  // namespace vx
