#pragma once

#include <algorithm>

#include "platform/Geometry.h"

namespace vx {

// The tiling of the full-size picture, in the cache, the preview and the final render alike.
constexpr int kFullTileSize = 600;
constexpr int kFullTileBorder = 92;

// How the picture is scaled and cut into tiles. Equal layouts give equal tiles, so this is also the key
// of the image cache.
struct ImageLayout {
    Size size;                  // of the full-size picture, whatever the scale
    int tileSize = 0;           // edge of a tile's core, in scaled pixels
    int border = 0;             // scaled pixels around each core
    float scale = 1;            // at most 1
    bool eightBitOnly = false;  // read at 8 bits even from a 16-bit picture

    // The whole picture at 8 bits, from which every reduced image is derived.
    static ImageLayout FullSizeCopy(Size picture) {
        return {.size = picture, .tileSize = kFullTileSize, .border = kFullTileBorder, .eightBitOnly = true};
    }

    // The whole picture at 8 bits in one tile, reduced by the largest whole factor that leaves its longer
    // side at least `side` pixels.
    static ImageLayout Reduced(Size picture, int side) {
        const int longer = std::max({picture.width, picture.height, 1});
        const int reduced = longer / std::max(longer / side, 1);
        return {.size = picture,
                .tileSize = reduced,
                .scale = static_cast<float>(reduced) / static_cast<float>(longer),
                .eightBitOnly = true};
    }

    // Single precision, truncated: a thin picture can scale to no pixels at all.
    Size GetScaledSize() const {
        return {static_cast<int>(static_cast<float>(size.width) * scale),
                static_cast<int>(static_cast<float>(size.height) * scale)};
    }

    friend bool operator==(const ImageLayout&, const ImageLayout&) = default;
};

}  // namespace vx
