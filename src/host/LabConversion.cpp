#include "host/LabConversion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "host/HostSamples.h"
#include "imaging/tiles/ImageTile.h"

namespace vx {
namespace {

// Pixels in one call of the host. A batch is whole rows, or a piece of a row that is longer.
constexpr int kBatchSize = 10'000;

template <typename Sample>
using TEntry = std::array<Sample, 4>;

template <typename Sample>
void Pack(const TColorPlanes<Sample>& planes, const Rect& batch, TEntry<Sample>* entries) {
    const int width = batch.Width();
    for (int y = batch.top; y < batch.bottom; ++y, entries += width) {
        const Sample* first = &planes[0].At(batch.left, y);
        const Sample* second = &planes[1].At(batch.left, y);
        const Sample* third = &planes[2].At(batch.left, y);
        for (int x = 0; x < width; ++x)
            entries[x] = {0, ToHost(first[x]), ToHost(second[x]), ToHost(third[x])};
    }
}

template <typename Sample>
void Unpack(const TEntry<Sample>* entries, const Rect& batch, const TColorPlanes<Sample>& planes) {
    const int width = batch.Width();
    for (int y = batch.top; y < batch.bottom; ++y, entries += width) {
        for (int channel = 0; channel < 3; ++channel) {
            Sample* row = &planes[channel].At(batch.left, y);
            for (int x = 0; x < width; ++x) row[x] = FromHost(entries[x][channel + 1]);
        }
    }
}

template <typename Sample>
abi::OSErr ConvertPlanes(const abi::ColorSpaceSuite& suite, const TColorPlanes<Sample>& planes,
                         const Rect& area, LabDirection direction) {
    const auto convert = sizeof(Sample) == 1 ? suite.Convert8 : suite.Convert16;
    const bool toRgb = direction == LabDirection::LabToRgb;
    const abi::ColorSpace from = toRgb ? abi::ColorSpace::Lab : abi::ColorSpace::Rgb;
    const abi::ColorSpace to = toRgb ? abi::ColorSpace::Rgb : abi::ColorSpace::Lab;

    const int columns = std::clamp(area.Width(), 1, kBatchSize);
    const int rows = kBatchSize / columns;
    std::vector<TEntry<Sample>> entries(kBatchSize);
    for (int top = area.top; top < area.bottom; top += rows) {
        for (int left = area.left; left < area.right; left += columns) {
            const Rect batch = Intersection(Rect::At({left, top}, {columns, rows}), area);
            Pack(planes, batch, entries.data());
            const auto count = static_cast<std::int16_t>(batch.Width() * batch.Height());
            if (const abi::SPErr error = convert(from, to, entries.data(), count)) return ToOSErr(error);
            Unpack(entries.data(), batch, planes);
        }
    }
    return abi::kNoError;
}

}  // namespace

abi::OSErr ConvertTileColorSpace(CHostSuites& suites, CImageTile& tile, const Rect& area,
                                 LabDirection direction) {
    const auto* suite = suites.Acquire<abi::ColorSpaceSuite>();
    if (!suite) return abi::kHostInsufficient;
    return tile.IsSixteenBit() ? ConvertPlanes(*suite, tile.GetColorPlanes<std::uint16_t>(), area, direction)
                               : ConvertPlanes(*suite, tile.GetColorPlanes<std::uint8_t>(), area, direction);
}

}  // namespace vx
