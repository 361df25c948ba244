/*
 * Takes each pixel to HSL, through the tone curves and back, then blends it with its old colour by
 * coverage.
 */
#include "imaging/skin/ColorTone.h"

#include "imaging/skin/ColorAccess.h"

namespace vx {
namespace {

template <typename Sample>
void Apply(const TColorPlanes<Sample>& color, const Rect& area, const CColorToneFilter& curves,
           const ToneLimits& limits) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            int coverage = kMaskFull;
            // Coverages of 200, 90 and 120 give 90.
            for (const ConstMaskView& limit : limits) coverage = std::min(coverage, CoverageAt(limit, x, y));

            const Rgb before = LoadRgb(color, x, y);
            const Rgb after = ToRgb(curves.Apply(ToHsl(before)));
            // The blend runs in 16-bit scale, where an 8-bit 200 is 51200; ToSample then rounds
            // back to the plane's depth.
            color[0].At(x, y) = ToSample<Sample>(BlendByCoverage(before.red, after.red, coverage));
            color[1].At(x, y) = ToSample<Sample>(BlendByCoverage(before.green, after.green, coverage));
            color[2].At(x, y) = ToSample<Sample>(BlendByCoverage(before.blue, after.blue, coverage));
        }
    }
}

}  // namespace

void ApplyColorTone(const TileRegion& region, const CColorToneFilter& curves, const ToneLimits& limits) {
    // Picks the sample type once for the tile, not for each pixel.
    std::visit([&](const auto& color) { Apply(color, region.outputRect, curves, limits); }, region.color);
}

}  // namespace vx
