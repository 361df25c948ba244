/*
 * Fills the skin mask of an area by looking up each pixel's hue, saturation and lightness in the
 * tables of one colour mask. Requests that need more than that go to the plain stage.
 */
#include "imaging/skin/ColorToneMask.h"
#include "imaging/skin/avx2/Hsl.h"
#include "imaging/skin/avx2/Stages.h"

VX_BEGIN_AVX2
namespace vx::avx2 {
namespace {

template <typename Sample>
[[gnu::flatten]] void Build(const TColorPlanes<Sample>& color, const CColorToneMask& mask, MaskView skinMask,
                            const Rect area) {
    for (int y = area.top; y < area.bottom; ++y) {
        const auto rows = RowsOf(color, y);
        std::uint8_t* out = RowOf(skinMask, y);
        ForEachChunk(area.left, area.right, [&](int x, int count) {
            const HslLanes hsl = ToHsl(LoadRgb(rows, x, count));
            // Dropping 8 bits lets 256 neighbouring values share a table entry: 30000 >> 8 is 117.
            const Lanes hue = LookUp(mask.GetHueTable().data(), hsl.hue >> 8);
            const Lanes saturation = LookUp(mask.GetSaturationTable().data(), hsl.saturation >> 8);
            const Lanes lightness = LookUp(mask.GetLightnessTable().data(), hsl.lightness >> 8);
            // The weakest of the three matches decides, so a 0 in one table rules the pixel out.
            Store(out + x, Min(Min(hue, saturation), lightness), count);
        });
    }
}

}  // namespace

void BuildSkinMask(const TileRegion& region, std::span<const SkinFilterEntry> entries, const Rect& area) {
    const SkinFilterEntry& entry = entries.front();
    // The list must not be empty, as front() has already read it. The vx:: is essential: without
    // it the call would come back to this function.
    if (entries.size() > 1 || entry.maskRect) return vx::BuildSkinMask(region, entries, area);

    const CColorToneMask mask(entry.maskRange, entry.maskOpacity);
    std::visit([&](const auto& color) { Build(color, mask, region.skinMask, area); }, region.color);
}

}  // namespace vx::avx2
VX_END_AVX2
