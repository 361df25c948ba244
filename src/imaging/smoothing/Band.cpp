/*
 * Cuts a band out of a tile and its pyramid, by cropping views and moving rectangles into the
 * band's own coordinates. The constructor then links the cropped base to the cropped coarser level
 * and swaps in the pyramid's band planes.
 */
#include "imaging/smoothing/Band.h"

namespace vx {
namespace {

template <typename Sample>
void CropTo(const Rect& area, TPlaneView<Sample>& plane) {
    // An empty plane stands for one that is absent, and has to stay empty.
    if (!plane.IsEmpty()) plane = plane.Crop(area);
}

template <typename Sample>
void CropTo(const Rect& area, std::array<TPlaneView<Sample>, 3>& planes) {
    for (TPlaneView<Sample>& plane : planes) CropTo(area, plane);
}

TileRegion Cropped(TileRegion region, const Rect& area) {
    std::visit([&](auto& color) { CropTo(area, color); }, region.color);
    CropTo(area, region.selection);
    CropTo(area, region.transparency);
    CropTo(area, region.skinMask);
    // Output rows 10..200 cut to band rows 64..128 become 0..64. The origin moves the other way,
    // so that pixels keep their place in the picture.
    region.coreRect = Intersection(region.coreRect, area).Moved(-area.TopLeft());
    region.outputRect = Intersection(region.outputRect, area).Moved(-area.TopLeft());
    region.origin = region.origin + area.TopLeft();
    return region;
}

SmoothingLevel Cropped(SmoothingLevel level, const Rect& area) {
    level.size = area.GetSize();
    CropTo(area, level.input);
    CropTo(area, level.result);
    CropTo(area, level.transparency);
    CropTo(area, level.ownTransparency);
    CropTo(area, level.edges);
    return level;
}

}  // namespace

CBand::CBand(CPyramid& pyramid, const TileRegion& tile, const Rect& area)
    : m_region(Cropped(tile, area)), m_base(Cropped(pyramid.GetBase(), area)) {
    assert(area.left % 2 == 0 && area.top % 2 == 0);
    const SmoothingLevel& coarser = *m_base.coarser;
    // Halving keeps the levels aligned: in a band from row 64, row 5 finds coarser row 2, which is
    // tile row 69 >> 1 = 34 less the 32 cropped off.
    m_coarser = Cropped(coarser, {area.left / 2, area.top / 2, coarser.size.width, coarser.size.height});
    m_base.coarser = &m_coarser;
    m_base.input = pyramid.GetBandInput(area.GetSize());
    if (!m_base.record->NeedsWholeResult()) m_base.result = pyramid.GetBandResult(area.GetSize());
}

}  // namespace vx
