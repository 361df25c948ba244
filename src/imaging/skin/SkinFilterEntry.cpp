/*
 * Turns a list of parameter values into the numbers that the filter's stages use, one entry per
 * active mask. BuildEntries reads each mask's values through CScaledValues, derives smoothing,
 * mask and enhancements from them, and adapts the result last if the image is reduced. That step
 * must follow the others because it shifts and halves derived numbers, not parameters. Entries
 * come out in ascending order of mask index, which matters because the opacity of the first serves
 * for the others too.
 */
#include "imaging/skin/SkinFilterEntry.h"

#include <algorithm>
#include <set>

namespace vx {
namespace {

// Values without a row in the parameter table. They are honoured, unscaled, when a list carries them.
constexpr FourCCId kMatteOfAllMasks = FourCC("vxMg");
constexpr FourCCId kMaskRectOn = FourCC("vxSl");
constexpr FourCCId kMaskRectX = FourCC("vxMx");
constexpr FourCCId kMaskRectY = FourCC("vxMy");
constexpr FourCCId kMaskRectWidth = FourCC("vxMi");
constexpr FourCCId kMaskRectHeight = FourCC("vxMj");

// The values of one mask, in the engine's units. A value that the list lacks is 0.
class CScaledValues {
public:
    CScaledValues(const CValueDataList& values, const CValueList& definitions, int maskIndex)
        : m_values(values), m_definitions(definitions), m_maskIndex(maskIndex) {}

    // A value without a definition comes back as its raw key. Otherwise the product is formed
    // before the division by 100: scale 50, step 2 and key 3 give 3. Hue has a conversion of its
    // own.
    int operator[](FourCCId id) const {
        const CValueData* value = m_values.FindValue(id);
        if (!value) return 0;
        const CValue* definition = m_definitions.FindValue(id);
        if (!definition) return value->GetKeyValue(m_maskIndex);
        if (id == param::kMaskHue) return value->GetScaledValue(*definition, true, m_maskIndex);
        return definition->GetScale() * definition->GetStep() * value->GetKeyValue(m_maskIndex) / 100;
    }

private:
    const CValueDataList& m_values;
    const CValueList& m_definitions;
    int m_maskIndex;
};

// A matte shows the mask that is being edited, and no other.
std::set<int> ActiveMasks(const CValueDataList& values) {
    if (values.IsOn(param::kMaskMatte) && !values.IsOn(kMatteOfAllMasks)) {
        const CValueData* hue = values.FindValue(param::kMaskHue);
        return {hue ? hue->GetCurrentKey() : kMainKey};
    }
    const CValueData* masks = values.FindValue(param::kMaskSet);
    if (!masks || masks->GetList().empty()) return {kMainKey};
    // The set sorts the indices and drops duplicates, so the lowest active index yields the
    // deciding first entry.
    return {masks->GetList().begin(), masks->GetList().end()};
}

PortraitSize GetPortraitSizeClass(PortraitSize chosen, Size picture) {
    if (chosen != PortraitSize::Auto) return chosen;
    // The longer side decides, so turning a picture keeps its class: 1499 is small, 1500 to 4199
    // medium, 4200 large.
    const int side = std::max(picture.width, picture.height);
    return side < 1500 ? PortraitSize::Small : side < 4200 ? PortraitSize::Medium : PortraitSize::Large;
}

// The same pore is more pixels wide in a larger portrait, so its strength goes to a coarser level.
SkinFilterEntry::PerLevel ApplyPortraitSize(PortraitSize size, int fine, int medium, int large) {
    // Gains of 72, 88 and 96 become 0, 72, 88, 96, 96, 96, 48, 24 in the default case.
    switch (size) {
    case PortraitSize::Small: return {fine / 2, medium, large, large / 2, 0, 0, 0, 0};
    case PortraitSize::Large: return {0, fine / 2, fine, medium, large, large, large, large / 2};
    default: return {0, fine, medium, large, large, large, large / 2, large / 4};
    }
}

void DeriveSmoothing(SkinFilterEntry& entry, const CScaledValues& values, Size picture) {
    const int fine = values[param::kFine];  // each -20..20
    const int medium = values[param::kMedium];
    const int large = values[param::kLarge];
    // With slope 0.625 and floor 10, a detail of -20 gives 32, 0 gives 72 and 20 gives 112.
    const auto gain = [](int detail, double slope, int floor) {
        return static_cast<int>(((detail + 20) * slope + floor) * 3.2);
    };

    entry.threshold = values[param::kThreshold] - 100;
    // Maps the average detail from -20..20 to 0..128, so three zeros give 64.
    entry.chromaStrength = std::min(128, ((fine + medium + large) / 3 + 20) * 128 / 40);
    entry.levelGain = ApplyPortraitSize(
        GetPortraitSizeClass(static_cast<PortraitSize>(values[param::kPortraitSize]), picture),
        gain(fine, 0.625, 10), gain(medium, 0.625, 15), gain(large, 0.5, 20));
    // A gain of 64 is neutral: 72 adds 2 percent and 0 takes off 16. The last level keeps its 0.
    for (int level = 0; level < 7; ++level) entry.levelPercent[level] = (entry.levelGain[level] - 64) / 4;
}

// Only the ellipse's radii are corrected here: 300 becomes 261. FadeOutsideEllipse reaches 0 at
// 1.32 times the squared radius, and the root of 1.32 is 1.149.
void DeriveMask(SkinFilterEntry& entry, const CScaledValues& values) {
    entry.maskOn = values[param::kApplyMask] != 0;
    entry.maskRange = {.hue = values[param::kMaskHue],
                       .saturation = values[param::kMaskSaturation],
                       .luminance = values[param::kMaskLuminance],
                       .latitude = values[param::kMaskLatitude],
                       .fuzziness = values[param::kMaskFuzziness]};
    entry.maskOpacity = values[param::kMaskOpacity];
    entry.maskFeathering = values[param::kMaskFeathering];

    // The ellipse fades out at 1.149 times its radius, which is to be the size asked for.
    if (values[kMaskRectOn] == 1)
        entry.maskRect = {{values[kMaskRectX], values[kMaskRectY]},
                          {values[kMaskRectWidth] * 1000 / 1149, values[kMaskRectHeight] * 1000 / 1149}};
}

void DeriveEnhancements(SkinFilterEntry& entry, const CScaledValues& values) {
    entry.enhancementsOn = values[param::kEnhancements] != 0;
    // Leaving here keeps the defaults: no sharpening, no softness and a neutral tone, whatever the
    // list holds.
    if (!entry.enhancementsOn) return;

    const int contrast = values[param::kContrast];
    entry.enhanceOnMaskOnly = values[param::kEnhanceMaskOnly] != 0;
    // Integer steps from the left: 20 gives 10, 30, 15, while 7 gives 3, 9, 4, the same as 6.
    entry.sharpen = values[param::kSharpness] / 2 * 3 / 2;
    entry.softness = values[param::kSoftness];
    entry.tone = {.warmth = values[param::kWarmth],
                  .tint = values[param::kTint],
                  .contrast = contrast < 0 ? contrast / 2 : contrast,
                  .brightness = values[param::kBrightness]};
}

// A reduced preview stands in for a coarser level of the full picture, so everything moves finer.
void ScaleEntryForZoom(SkinFilterEntry& entry, float scale) {
    const int lost = LevelsLostToZoom(scale);
    entry.sharpen >>= lost;
    entry.softness >>= lost;
    // Ascending order reads a value before it is overwritten. With one level lost, 0, 72, 88, 96,
    // 96, 96 becomes 72, 88, 96, 96, 96, 96, as the sixth keeps its own. The last two levels are
    // cleared even when none is lost.
    for (SkinFilterEntry::PerLevel* values : {&entry.levelGain, &entry.levelPercent}) {
        for (int level = 0; level + lost < 6; ++level) (*values)[level] = (*values)[level + lost];
        std::fill(values->begin() + 6, values->end(), 0);
    }
    entry.levelGain[0] /= 2;

    if (!entry.maskRect) return;
    // Amounts to multiplying by the scale: at 0.5, 400 becomes 200. The mask stage compares the
    // ellipse with pixel positions in the reduced image.
    const float reduction = 100 / (scale * 100);
    auto& [center, radius] = *entry.maskRect;
    for (int* length : {&center.x, &center.y, &radius.width, &radius.height})
        *length = static_cast<int>(static_cast<float>(*length) / reduction);
}

}  // namespace

std::vector<SkinFilterEntry> BuildEntries(const CValueDataList& values, const CValueList& definitions,
                                          const ImageLayout& layout) {
    std::vector<SkinFilterEntry> entries;
    for (const int maskIndex : ActiveMasks(values)) {
        const CScaledValues scaled(values, definitions, maskIndex);
        // The reference is good for this pass alone, as the next emplace_back may move the
        // entries.
        SkinFilterEntry& entry = entries.emplace_back();
        DeriveSmoothing(entry, scaled, layout.size);
        DeriveMask(entry, scaled);
        DeriveEnhancements(entry, scaled);
        entry.matte = values.GetValueAs<MaskMatte>(param::kMaskMatte);
        if (layout.scale < 1) ScaleEntryForZoom(entry, layout.scale);
    }
    return entries;
}

int LevelsLostToZoom(float scale) {
    const int percent = std::max(static_cast<int>(scale * 100), 1);  // a thumbnail may be under 1 percent
    // Whole divisions: 51 percent loses no level, 50 and 33 lose one, 25 and less lose two.
    return std::min(2, 100 / percent / 2);
}

bool IsMaskToTransparency(const CValueDataList& values) {
    // Both must be exactly 1, so a mask that is not applied never becomes transparency.
    return values.GetValue(param::kMaskToTransparency) == 1 && values.GetValue(param::kApplyMask) == 1;
}

}  // namespace vx
