#pragma once

#include <array>

#include "devhost/Document.h"

// Between sRGB and Lab (white point D50), in the host's encodings for 8 and 16 bits.

namespace devhost {

using Samples = std::array<int, 3>;

Samples RgbToLab(Samples rgb, int depth);
// Colours outside sRGB are clipped.
Samples LabToRgb(Samples lab, int depth);

// Turns an RGB document into Lab, or a Lab document into RGB.
void ToggleLab(Document& document);

}  // namespace devhost
