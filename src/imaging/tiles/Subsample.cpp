/*
 * Reduces pictures in two ways: by picking one sample from each block, or by averaging whole
 * blocks. For picking, a sampler works out which source columns and rows a reduced tile needs, and
 * each source tile then supplies those that lie in its core. The source is either a loaded larger
 * image or single rows that are read on demand and dropped after use.
 */
#include "imaging/tiles/Subsample.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <span>
#include <vector>

#include "platform/Rounding.h"

namespace vx {
namespace {

// The source coordinate of each reduced one in [begin, end). Never descending.
std::vector<int> SamplePositions(int begin, int end, int step, int sourceExtent) {
    std::vector<int> positions;
    positions.reserve(end - begin);
    // With step 4, reduced columns 0, 1 and 2 take source columns 2, 6 and 10; if the source is
    // only 10 wide, the last is held at 9.
    for (int at = begin; at < end; ++at)
        positions.push_back(std::min(step * at + step / 2, sourceExtent - 1));
    return positions;
}

// Needs ascending positions. The count is also the index of the first position at or beyond the
// limit.
int CountBelow(const std::vector<int>& positions, int limit) {
    return static_cast<int>(std::ranges::lower_bound(positions, limit) - positions.begin());
}

// Picks the samples of one reduced tile out of the source's tiles.
class CTileSampler {
public:
    CTileSampler(const CImageTile& tile, const CImage& source) : m_source(source) {
        // The scales are rounded fractions, so their ratio is only close to the whole factor: 1000
        // pixels reduced to 333 give about 3.003, which has to become 3.
        const int step = RoundToInt(source.GetScale() / tile.GetOwner().GetScale());
        const Rect& padded = tile.GetPaddedRect();
        const Size extent = source.GetLayout().GetScaledSize();
        m_columns = SamplePositions(padded.left, padded.right, step, extent.width);
        m_rows = SamplePositions(padded.top, padded.bottom, step, extent.height);
    }

    const std::vector<int>& GetSourceRows() const { return m_rows; }

    // `planeOf` gives the matching plane of a source tile.
    template <typename Sample, typename PlaneOf>
    void Fill(TPlaneView<Sample> target, PlaneOf planeOf) const {
        // The target starts uninitialised, so the cores of the source tiles must together cover
        // every sampled position.
        for (const CImageTile& from : m_source.GetTiles()) FillFrom<Sample>(target, from, planeOf(from));
    }

    // As much as one source tile has to give.
    template <typename Sample>
    void FillFrom(TPlaneView<Sample> target, const CImageTile& from, TPlaneView<const Sample> plane) const {
        // The area counts in the target plane's own coordinates, because the positions start at
        // the reduced tile's padded corner. Source planes start at their padded corner too, hence
        // the subtraction of the origin below.
        const Rect area = AreaSampledFrom(from.GetRect());
        const Point origin = from.GetPaddedRect().TopLeft();
        for (int y = area.top; y < area.bottom; ++y) {
            const auto in = plane.Row(m_rows[y] - origin.y);
            const auto out = target.Row(y);
            for (int x = area.left; x < area.right; ++x) out[x] = in[m_columns[x] - origin.x];
        }
    }

private:
    Rect AreaSampledFrom(const Rect& core) const {
        // Cores are half-open, so neighbours never both claim a position: of columns 2, 6 and 9, a
        // core from 0 to 6 gets index 0 only, and one from 6 to 10 gets indices 1 and 2.
        return {CountBelow(m_columns, core.left), CountBelow(m_rows, core.top),
                CountBelow(m_columns, core.right), CountBelow(m_rows, core.bottom)};
    }

    const CImage& m_source;
    std::vector<int> m_columns;
    std::vector<int> m_rows;
};

template <typename Sample>
void FillColor(CImageTile& tile, const CTileSampler& sampler) {
    const auto planes = tile.AllocateColor<Sample>();
    for (std::size_t channel = 0; channel < planes.size(); ++channel)
        sampler.Fill(planes[channel],
                     [&](const CImageTile& from) { return from.GetColorPlanes<Sample>()[channel]; });
}

}  // namespace

void FillFromImage(CImage& reduced, const CImage& source) {
    // Speaks for all source tiles: one of the other depth would make std::get throw in
    // GetColorPlanes.
    const CImageTile& first = source.GetTiles().front();
    for (CImageTile& tile : reduced.GetTiles()) {
        const CTileSampler sampler(tile, source);
        if (first.IsSixteenBit())
            FillColor<std::uint16_t>(tile, sampler);
        else
            FillColor<std::uint8_t>(tile, sampler);
        if (!first.GetSelectionMask().IsEmpty())
            sampler.Fill(tile.AllocateSelectionMask(), std::mem_fn(&CImageTile::GetSelectionMask));
        if (!first.GetTransparency().IsEmpty())
            sampler.Fill(tile.AllocateTransparency(), std::mem_fn(&CImageTile::GetTransparency));
    }
}

bool FillFromRows(CImage& reduced, const std::function<bool(CImageTile&)>& read) {
    using Byte = std::uint8_t;
    // No pixels are loaded into this image. It gives the sampler the full size and scale, and the
    // row tiles an owner.
    const CImage whole(reduced.GetDataProvider(), ImageLayout::FullSizeCopy(reduced.GetLayout().size));
    for (CImageTile& tile : reduced.GetTiles()) {
        const CTileSampler sampler(tile, whole);
        const TColorPlanes<Byte> planes = tile.AllocateColor<Byte>();
        for (const int y : sampler.GetSourceRows()) {
            const Rect area = {0, y, whole.GetWidth(), y + 1};
            // A core one pixel high and without a border, so FillFrom writes just the target rows
            // that sample y.
            CImageTile row(whole, y, area, area);
            // Rows not yet read stay uninitialised, so after a failure the reduced image must not
            // be used.
            if (!read(row)) return false;
            for (std::size_t channel = 0; channel < planes.size(); ++channel)
                sampler.FillFrom<Byte>(planes[channel], row, row.GetColorPlanes<Byte>()[channel]);
        }
    }
    return true;
}

Size ReducedSize(Size size, int factor) {
    return {(size.width + factor - 1) / factor, (size.height + factor - 1) / factor};
}

// The rows of a block are added up first, column by column, which the compiler can do many at a time.
void AverageBlocks(TPlaneView<const std::uint8_t> source, int factor, TPlaneView<std::uint8_t> target) {
    assert(factor > 0 && target.GetSize() == ReducedSize(source.GetSize(), factor));
    std::vector<unsigned> columns(static_cast<std::size_t>(source.Width()));
    for (int y = 0; y < target.Height(); ++y) {
        const int top = y * factor;
        const int rows = std::min(factor, source.Height() - top);
        // Copying the first row, rather than adding it, also clears the sums of the block above.
        std::ranges::copy(source.Row(top), columns.begin());
        for (int row = top + 1; row < top + rows; ++row) {
            const std::span<const std::uint8_t> in = source.Row(row);
            for (std::size_t x = 0; x < columns.size(); ++x) columns[x] += in[x];
        }
        const std::span<std::uint8_t> out = target.Row(y);
        for (int x = 0; x < target.Width(); ++x) {
            const int left = x * factor;
            const int right = std::min(left + factor, source.Width());
            unsigned sum = 0;
            for (int column = left; column < right; ++column) sum += columns[column];
            const auto count = static_cast<unsigned>((right - left) * rows);
            // Adds half before the division, in whole numbers: four samples with sum 10 give (20 +
            // 4) / 8 = 3, and with sum 9 give 22 / 8 = 2.
            out[x] = static_cast<std::uint8_t>((2 * sum + count) / (2 * count));
        }
    }
}

}  // namespace vx
