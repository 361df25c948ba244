/*
 * Rates each pixel by how well its colour and place match the skin masks, and can show that rating
 * as a matte. BuildSkinMask takes the membership of the HSL colour, fades it outside the ellipse
 * and keeps the best over the entries. CompositeMask reads the same plane, so it must be filled
 * first. Plane coordinates start at the tile and rectangles at the image; region.origin links the
 * two.
 */
#include "imaging/skin/SkinMask.h"

#include <cmath>
#include <limits>
#include <vector>

#include "imaging/skin/ColorAccess.h"
#include "imaging/skin/ColorToneMask.h"

namespace vx {
namespace {

// Whole inside the ellipse, and gone at 1.15 times its size.
int FadeOutsideEllipse(int membership, const MaskRect& rect, Point at) {
    // An ellipse without size leaves the membership unconfined, and keeps 0 out of the divisor
    // below.
    if (rect.radius.width <= 0 || rect.radius.height <= 0) return membership;
    const auto percent = [](std::int64_t offset, std::int64_t radius) {
        return offset * offset * 100 / (radius * radius);
    };
    const Point offset = at - rect.center;
    // Squared distance in percent, 100 on the edge. With radius 100, an offset of 110 gives 121
    // and leaves 11/32: a membership of 200 becomes 68. It needs 64 bits, as 5000 squared times
    // 100 overflows an int.
    const std::int64_t distance =
        percent(offset.x, rect.radius.width) + percent(offset.y, rect.radius.height);
    return static_cast<int>((membership * std::clamp<std::int64_t>(132 - distance, 0, 32)) >> 5);
}

// A matte shows nothing far outside the first mask's rectangle, whichever mask it would belong to.
bool IsHiddenFromMatte(const SkinFilterEntry& first, Point at) {
    if (!first.IsMatteShown() || !first.maskRect) return false;
    const auto& [center, radius] = *first.maskRect;
    return std::abs(at.x - center.x) > 1.2 * radius.width || std::abs(at.y - center.y) > 1.2 * radius.height;
}

template <typename Sample>
void Build(const TileRegion& region, const TColorPlanes<Sample>& color,
           std::span<const SkinFilterEntry> entries, const Rect& area) {
    // The loop below only raises values and skips pixels hidden from the matte, so old contents
    // would survive without this.
    region.skinMask.Crop(area).Fill(0);
    for (const SkinFilterEntry& entry : entries) {
        const CColorToneMask mask(entry.maskRange, entries.front().maskOpacity);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const Point inImage = region.origin + Point{x, y};
                if (IsHiddenFromMatte(entries.front(), inImage)) continue;
                int membership = mask.Membership(ToHsl(LoadRgb(color, x, y)));
                if (entry.maskRect) membership = FadeOutsideEllipse(membership, *entry.maskRect, inImage);
                std::uint8_t& best = region.skinMask.At(x, y);
                best = std::max<int>(best, membership);
            }
        }
    }
}

template <typename Sample>
void Composite(const TileRegion& region, const TColorPlanes<Sample>& color, MaskMatte matte) {
    // White means the sample type's maximum; any other matte fades to black.
    const int backdrop = matte == MaskMatte::White ? std::numeric_limits<Sample>::max() : 0;
    const Rect area = region.outputRect;
    for (const TPlaneView<Sample> plane : color) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const int skin = region.skinMask.At(x, y);
                if (skin == kMaskFull) continue;
                Sample& sample = plane.At(x, y);
                const int faded = (skin * sample + (kMaskFull - skin) * backdrop) >> 8;
                sample = BlendByCoverage(sample, faded, CoverageAt(region.transparency, x, y));
            }
        }
    }
}

}  // namespace

void BuildSkinMask(const TileRegion& region, std::span<const SkinFilterEntry> entries, const Rect& area) {
    std::visit([&](const auto& color) { Build(region, color, entries, area); }, region.color);
}

float FeatheringSigma(int feathering, float scale) {
    // Linear up to a sigma of 2, where the divisor starts at 1 because log(1) is 0, so the curve
    // has no jump. At scale 1, a feathering of 8 gives 2, 40 gives 5.5 instead of 10, and 100
    // gives 11 instead of 25.
    const float sigma = static_cast<float>(feathering) * scale * 0.25f;
    return sigma > 2 ? static_cast<float>(sigma / (std::log(sigma * 0.5) * 0.5 + 1)) : sigma;
}

void CompositeMask(const TileRegion& region, MaskMatte matte) {
    std::visit([&](const auto& color) { Composite(region, color, matte); }, region.color);
}

}  // namespace vx
