#pragma once

#include <array>

#include "imaging/smoothing/Depth.h"

namespace vx {

constexpr int kMaxLevels = 7;

// How much care a level takes over the direction of its edges.
enum class LevelClass {
    Voted,   // eight directions, checked against the neighbours'; chroma follows them too
    Eight,   // eight directions, for luma alone
    Coarse,  // four directions, for luma alone
};

struct LevelSettings {
    int lumaStrength = 0;  // 0 keeps the level's detail, 128 takes the smoothed value
    int chromaStrength = 0;
    BinTable lumaThreshold{};  // differences of about this size are edges; below 65536
    BinTable chromaThreshold{};
    LevelClass levelClass = LevelClass::Coarse;
};

// All that the smoothing engine is told, in the units of its planes.
struct LevelRecord {
    DepthTraits depth{};
    int levelCount = 0;  // 3..kMaxLevels
    std::array<LevelSettings, kMaxLevels> levels{};
    BinTable outputWeight{};  // 0..128: how much of the whole change reaches the picture
    int sharpen = 0;          // 0..70
    int softness = 0;         // three times the sigma of the final blur

    // These two look beyond a band of rows.
    bool NeedsWholeResult() const { return sharpen > 0 || softness > 0; }
};

}  // namespace vx
