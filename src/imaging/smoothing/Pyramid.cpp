#include "imaging/smoothing/Pyramid.h"

#include <cassert>

namespace vx {
namespace {

constexpr Size Halved(Size size) {
    return {(size.width + 1) / 2, (size.height + 1) / 2};
}

template <typename Sample>
TPlaneView<Sample> Corner(TPlane<Sample>& plane, Size size) {
    return plane.IsEmpty() ? plane.View() : plane.View().Crop(Rect::At({}, size));
}

}  // namespace

CPyramid::CPyramid(Size capacity) : m_capacity(capacity) {
    Size size = capacity;
    for (int index = 0; index < kMaxLevels; ++index, size = Halved(size)) {
        m_levels[index].index = index;
        LevelPlanes& planes = m_planes[index];
        for (const Channel channel : kChannels) {
            planes.input[channel] = TPlane<int>(size);
            planes.result[channel] = TPlane<int>(size);
            if (m_levels[index].HasEdges()) planes.edges[channel] = TPlane<Edge>(size);
        }
        if (index > 0) planes.transparency = TPlane<std::uint8_t>(size);
        if (m_levels[index].HasDirections()) {
            planes.direction = TPlane<std::uint8_t>(size);
            planes.directionVoted = TPlane<std::uint8_t>(size);
        }
    }
}

bool CPyramid::Fits(Size tile) const {
    return tile.width <= m_capacity.width && tile.height <= m_capacity.height;
}

const SmoothingLevel& CPyramid::Arrange(const TileRegion& region, const LevelRecord& record) {
    Size size = region.Bounds().GetSize();
    assert(Fits(size) && 3 <= record.levelCount && record.levelCount <= kMaxLevels);

    for (int index = 0; index < record.levelCount; ++index, size = Halved(size)) {
        LevelPlanes& planes = m_planes[index];
        SmoothingLevel& level = m_levels[index];
        level.record = &record;
        level.coarser = index + 1 < record.levelCount ? &m_levels[index + 1] : nullptr;
        for (const Channel channel : kChannels) {
            level.input[channel] = Corner(planes.input[channel], size);
            level.result[channel] = Corner(planes.result[channel], size);
            level.edges[channel] = Corner(planes.edges[channel], size);
        }
        level.ownTransparency =
            region.transparency.IsEmpty() ? MaskView() : Corner(planes.transparency, size);
        level.transparency = index == 0 ? region.transparency : level.ownTransparency;
        level.direction = Corner(planes.direction, size);
        level.directionVoted = Corner(planes.directionVoted, size);
    }
    return m_levels[0];
}

}  // namespace vx
