#pragma once

#include <cstdint>

#include "imaging/smoothing/Scratch.h"
#include "imaging/smoothing/TileRegion.h"

namespace vx {

// What becomes of a value, given its blurred value.
enum class BlurBlend {
    Replace,
    Feather,  // rises all the way, but falls only by three quarters: a mask spreads more than it fades
    Soften,   // a veil of 96 parts in 255, shifted rather than divided, which darkens by one part in 256
};

constexpr int kSoftenOpacity = 96;

constexpr int Combine(BlurBlend blend, int current, int blurred) {
    switch (blend) {
    case BlurBlend::Feather: return std::max(blurred, (current + 3 * blurred) >> 2);
    case BlurBlend::Soften: return (blurred * kSoftenOpacity + current * (kMaskFull - kSoftenOpacity)) >> 8;
    default: return blurred;
    }
}

// One Gaussian blur, rows first and then columns, rounding after each. Edges repeat the outermost pixel.
struct GaussianBlur {
    float sigma = 0;  // above 0
    BlurBlend blend = BlurBlend::Replace;
    Range range;                 // the recursive form overshoots, and is held to this
    ConstMaskView transparency;  // the sampled form neither reads nor changes what is not opaque
    Rect area;                   // the part to change; the whole plane is read
};

// In place. For planes of int and of std::uint8_t.
template <typename Sample>
void BlurPlane(TPlaneView<Sample> plane, const GaussianBlur& blur, CScratch& scratch);

}  // namespace vx
