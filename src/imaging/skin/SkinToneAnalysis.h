#pragma once

#include "imaging/tiles/ImageLayout.h"

namespace vx {

class CImageDataProvider;

// A skin-colour mask, in the units of the mask's parameters.
struct AutoMaskResult {
    int hue = 0;         // 0..200
    int saturation = 0;  // percent
    int luminance = 0;   // percent
    int latitude = 0;    // at least 40
    int fuzziness = 0;   // 20..100

    friend bool operator==(const AutoMaskResult&, const AutoMaskResult&) = default;
};

// The reduced copy that the analysis looks at.
ImageLayout GetAnalysisLayout(Size picture);

// Proposes the mask from the warm colours that prevail in a reduced copy of the picture. With
// `centerWeighted`, bright pixels near the middle count for more. A picture without pixels, or a source
// that fails, is taken as one without warm colours.
AutoMaskResult AnalyzeSkinTones(CImageDataProvider& source, bool centerWeighted);

}  // namespace vx
