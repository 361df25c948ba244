#include "imaging/skin/DetailBands.h"

#include <numeric>

namespace vx {
namespace {

// The luma thresholds of the finest band, from dark to light. Each coarser band has half of the one before,
// and chroma a quarter of luma.
constexpr BinTable kDetailBandTable = {128, 144, 160, 192, 192, 192, 192, 192, 192, 160, 144};

// Shadows are smoothed less.
constexpr BinTable kOutputWeights = {64, 80, 96, 112, 128, 128, 128, 128, 128, 128, 128};

// The more a level smooths, the more it matters that it runs along the edges. Measured against the 8-bit
// luma range at both depths.
LevelClass ClassifyLevel(const LevelSettings& settings, int level) {
    constexpr int kLumaSteps = kDepth<std::uint8_t>.luma.high + 1;
    const BinTable& thresholds = settings.lumaThreshold;
    const int reach = std::accumulate(thresholds.begin(), thresholds.end(), 0) / kBinCount * (level + 1);
    if (15 * reach >= kLumaSteps && settings.lumaStrength >= 77) return LevelClass::Voted;
    if (20 * reach >= kLumaSteps && settings.lumaStrength >= 65) return LevelClass::Eight;
    return LevelClass::Coarse;
}

LevelSettings BuildLevel(const SkinFilterEntry& entry, const DepthTraits& depth, int level, int lostLevels) {
    LevelSettings settings = {.lumaStrength = entry.levelGain[level], .chromaStrength = entry.chromaStrength};
    const int percent = (entry.levelPercent[level] + 100) * (entry.threshold + 100) / 100;  // 0..232
    const auto scaled = [&](int base) { return (base * percent / 100) << depth.thresholdShift; };

    for (int bin = 0; bin < kBinCount; ++bin) {
        // In a reduced image a level stands for a coarser band, except in the lightest bin.
        const int band = bin + 1 < kBinCount ? level + lostLevels : level;
        const int chroma = scaled(kDetailBandTable[bin] >> (band + 2));
        settings.lumaThreshold[bin] = scaled(kDetailBandTable[bin] >> band);
        settings.chromaThreshold[bin] =
            level <= 2 ? chroma : chroma * (kBinCount - bin / 2) / kBinCount * 9 / 10;
    }
    settings.levelClass = ClassifyLevel(settings, level);
    return settings;
}

}  // namespace

LevelRecord BuildLevelRecord(const SkinFilterEntry& entry, const DepthTraits& depth, float scale) {
    const int lostLevels = LevelsLostToZoom(scale);
    LevelRecord record = {.depth = depth,
                          .levelCount = kMaxLevels - lostLevels,
                          .outputWeight = kOutputWeights,
                          .sharpen = entry.sharpen,
                          .softness = entry.softness};
    for (int level = 0; level < record.levelCount; ++level)
        record.levels[level] = BuildLevel(entry, depth, level, lostLevels);
    return record;
}

}  // namespace vx
