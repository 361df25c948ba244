#pragma once

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/ProductTables.h"
#include "imaging/skin/ImageVXFilter.h"
#include "imaging/tiles/Image.h"
#include "model/ParameterIds.h"
#include "support/MemoryImageProvider.h"

namespace vx::test {

using Changes = std::vector<std::pair<FourCCId, int>>;

inline CValueList Parameters() {
    CValueList definitions;
    DefineParameters(definitions);
    return definitions;
}

inline CValueDataList DefaultsWith(const Changes& changes) {
    CValueDataList values(Parameters());
    for (const auto& [id, value] : changes) values.Put(CValueData(id, value));
    return values;
}

struct RetouchOptions {
    int threads = 1;
    int tileSize = kFullTileSize;
    int border = kFullTileBorder;
    float scale = 1;  // a reduced result lands in the top-left corner of the picture
    bool canWriteTransparency = false;
    Kernels kernels = ChooseKernels();
};

// The picture after a blocking run of the skin filter over all its tiles.
inline Picture Retouch(const Picture& picture, const CValueDataList& values,
                       const RetouchOptions& options = {}) {
    const CValueList definitions = Parameters();
    CMemoryImageProvider provider(picture);
    provider.canWriteTransparency = options.canWriteTransparency;
    CImage image(provider, {picture.size, options.tileSize, options.border, options.scale});
    CImageVXFilter filter(definitions, options.kernels);
    filter.SetMaxThreads(options.threads);
    filter.SetValues(values);
    for (CImageTile& tile : image.GetTiles()) filter.QueueJob(tile, /*writeResult=*/true);
    if (!filter.RunBlocking()) throw std::runtime_error("the render failed");
    return provider.output;
}

// The middle of the default mask.
constexpr std::array<int, 3> kSkin = {201, 143, 120};

// Something for every stage: grainy skin that falls into shadow on the left, freckles, red lips, dark strands
// at many angles and a blue backdrop. The same on every platform.
inline Picture Portrait(Size size, bool sixteenBit = false, unsigned seed = 1) {
    std::minstd_rand random(seed);
    const auto colorAt = [&](int x, int y) {
        const int dx = x - size.width / 2;
        const int dy = y - size.height / 2;
        std::array<int, 3> color = kSkin;
        if (x % 23 < 3 && y % 19 < 3) color = {170, 95, 70};
        if (dx * dx + 9 * dy * dy < 900) color = {190, 40, 60};
        if ((dx * dx + dy * dy) / 500 % 9 == 8) color = {35, 25, 20};
        if (x + y / 3 > size.width * 9 / 10) color = {60, 110, 230};

        const int light = std::min(256, 16 + 768 * x / size.width);
        const int grain = static_cast<int>(random() % 3072) - 1536;
        for (int& component : color) {
            const int deep = component * light + grain + static_cast<int>(random() % 512);
            component = std::clamp(deep, 0, 65535) >> (sixteenBit ? 0 : 8);
        }
        return color;
    };
    return Picture::Generate(size, colorAt, sixteenBit);
}

// Diagonal bands, `period` pixels apart, that run from fully out through a ramp to fully in.
inline std::vector<std::uint8_t> Bands(Size size, int period) {
    std::vector<std::uint8_t> mask;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            mask.push_back(
                static_cast<std::uint8_t>(std::clamp((x + y) % period * 2048 / period - 200, 0, 255)));
    return mask;
}

}  // namespace vx::test
