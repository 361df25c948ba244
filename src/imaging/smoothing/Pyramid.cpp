/*
 * Allocates planes for the largest tile and, for each tile, hands out views of their top left
 * corners. Arrange rebuilds the levels in use and links each to the next coarser one, but fills
 * none of their planes; that must happen before they are read. The links lead into the pyramid's
 * own array, so they hold only while it stays where it is. Band views share the same memory from
 * one call to the next.
 */
#include "imaging/smoothing/Pyramid.h"

#include <cassert>

namespace vx {
namespace {

// Rounding up gives each fine position x a coarse sample at x >> 1: a width of 5 becomes 3, and
// positions 0 to 4 map to 0 to 2.
constexpr Size Halved(Size size) {
    return {(size.width + 1) / 2, (size.height + 1) / 2};
}

template <typename Sample>
PerChannel<TPlane<Sample>> MakePlanes(Size size) {
    PerChannel<TPlane<Sample>> planes;
    for (TPlane<Sample>& plane : planes) plane.Reshape(size);
    return planes;
}

template <typename Sample>
TPlaneView<Sample> Corner(TPlane<Sample>& plane, Size size) {
    return plane.View().Crop(Rect::At({}, size));
}

template <typename Sample>
PerChannel<TPlaneView<Sample>> Corner(PerChannel<TPlane<Sample>>& planes, Size size) {
    return {Corner(planes[0], size), Corner(planes[1], size), Corner(planes[2], size)};
}

}  // namespace

CPyramid::CoarsePlanes::CoarsePlanes(Size size)
    : input(MakePlanes<int>(size)),
      result(MakePlanes<int>(size)),
      edges(MakePlanes<Edge>(size)),
      transparency(size),
      direction(size),
      directionVoted(size) {}

CPyramid::CPyramid(Size capacity)
    : m_capacity(capacity),
      m_bandInput(MakePlanes<int>({capacity.width, kBandRows})),
      m_bandResult(MakePlanes<int>({capacity.width, kBandRows})) {
    // Makes six sets of planes, however few levels a record asks for. A tile within the capacity
    // stays within it after equal halvings, so the one test in Fits covers the coarser levels too.
    for (Size size = Halved(capacity); m_coarse.size() + 1 < kMaxLevels; size = Halved(size))
        m_coarse.emplace_back(size);
}

bool CPyramid::Fits(Size tile) const {
    return tile.width <= m_capacity.width && tile.height <= m_capacity.height;
}

void CPyramid::Arrange(const TileRegion& region, const LevelRecord& record) {
    Size size = region.Bounds().GetSize();
    assert(Fits(size) && 3 <= record.levelCount && record.levelCount <= kMaxLevels);

    m_levels[0] = {
        .size = size, .record = &record, .coarser = &m_levels[1], .transparency = region.transparency};
    if (record.NeedsWholeResult()) {
        // Made at full capacity, so that later tiles can use the planes again whatever their size.
        if (m_wholeResult[kLuma].IsEmpty()) m_wholeResult = MakePlanes<int>(m_capacity);
        m_levels[0].result = Corner(m_wholeResult, size);
    }

    // Entries from levelCount on keep what an earlier tile left there, but the null `coarser` of
    // the last level ends the chain before them.
    for (int index = 1; index < record.levelCount; ++index) {
        size = Halved(size);
        CoarsePlanes& planes = m_coarse[index - 1];
        const MaskView transparency =
            region.transparency.IsEmpty() ? MaskView() : Corner(planes.transparency, size);
        m_levels[index] = {.index = index,
                           .size = size,
                           .record = &record,
                           .coarser = index + 1 < record.levelCount ? &m_levels[index + 1] : nullptr,
                           .input = Corner(planes.input, size),
                           .result = Corner(planes.result, size),
                           .transparency = transparency,
                           .ownTransparency = transparency,
                           .edges = Corner(planes.edges, size),
                           .direction = Corner(planes.direction, size),
                           .directionVoted = Corner(planes.directionVoted, size)};
    }
}

YccView CPyramid::GetBandInput(Size size) {
    return Corner(m_bandInput, size);
}

YccView CPyramid::GetBandResult(Size size) {
    return Corner(m_bandResult, size);
}

}  // namespace vx
