#pragma once

#include <array>
#include <optional>
#include <vector>

#include "imaging/tiles/ImageLayout.h"
#include "model/ParameterIds.h"
#include "model/ValueList.h"

namespace vx {

// The colours that count as skin, in the 16-bit scale of Hsl.h.
struct MaskRange {
    int hue = 0;
    int saturation = 0;
    int luminance = 0;
    int latitude = 0;   // how far a colour may stray; 0 admits none
    int fuzziness = 0;  // 0..128: widens the hues, up to tenfold
};

// Confines a mask to the ellipse inside it. In pixels of the scaled image.
struct MaskRect {
    Point center;
    Size radius;
};

struct ToneSettings {
    int warmth = 0;      // -40..40
    int tint = 0;        // -40..40
    int contrast = 0;    // -120..240
    int brightness = 0;  // -80..80

    bool IsNeutral() const { return *this == ToneSettings(); }
    friend bool operator==(const ToneSettings&, const ToneSettings&) = default;
};

// The parameter values of one skin-colour mask, turned into what the stages of the filter work with.
struct SkinFilterEntry {
    using PerLevel = std::array<int, 8>;  // from the finest pyramid level to the coarsest

    int threshold = 0;        // -100..100, percent more than the band table's
    PerLevel levelPercent{};  // percent more again, for each level
    PerLevel levelGain{};     // the strength of the luma smoothing, 0..128
    int chromaStrength = 0;   // 0..128

    bool maskOn = false;
    MaskRange maskRange;
    std::optional<MaskRect> maskRect;
    int maskOpacity = 0;     // 0..128; less lets the smoothing through outside the range too
    int maskFeathering = 0;  // 0..100
    MaskMatte matte = MaskMatte::None;

    bool enhancementsOn = false;
    bool enhanceOnMaskOnly = false;
    int sharpen = 0;   // 0..15
    int softness = 0;  // 0..40
    ToneSettings tone;

    bool IsMatteShown() const { return matte != MaskMatte::None; }
};

// One entry for each active mask, and so at least one, fitted to the size and the scale of the image.
// `definitions` give the values their scale.
std::vector<SkinFilterEntry> BuildEntries(const CValueDataList& values, const CValueList& definitions,
                                          const ImageLayout& layout);

// How many pyramid levels an image at this scale is taken to have lost already: 0..2.
int LevelsLostToZoom(float scale);

// Whether the values ask for the skin mask as the layer's transparency.
bool IsMaskToTransparency(const CValueDataList& values);

}  // namespace vx
