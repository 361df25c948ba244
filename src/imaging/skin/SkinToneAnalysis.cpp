#include "imaging/skin/SkinToneAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "imaging/skin/Hsl.h"
#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"

namespace vx {
namespace {

constexpr int kAnalysisSide = 300;
constexpr int kBuckets = 32;  // on each axis; the hue axis spans only the 45 degrees from red to yellow
constexpr int kCellCount = kBuckets * kBuckets * kBuckets;
constexpr int kPixelWeight = 100;  // what a pixel of weight 1 adds to its cell
constexpr int kCellsForMean = 10000;
constexpr int kCellsForSpread = 5000;

struct Cell {
    int hue;
    int saturation;
    int lightness;

    static Cell At(int index) {
        return {index / (kBuckets * kBuckets), index / kBuckets % kBuckets, index % kBuckets};
    }
    int Index() const { return (hue * kBuckets + saturation) * kBuckets + lightness; }
};

// One cell can reach 1.5 thousand million: 599 x 599 bright pixels, centre-weighted.
using Histogram = std::vector<std::int64_t>;

struct RankedCell {
    std::int64_t pixels;
    int index;
};

// 1 within `radius` of the centre, falling to 1/3 at twice that.
double DistanceWeight(Point fromCenter, int radius) {
    if (radius == 0) return 1;
    const double distance = std::sqrt(fromCenter.x * fromCenter.x + fromCenter.y * fromCenter.y);
    return 1 - 2 * std::clamp<double>(distance - radius, 0, radius) / (3 * radius);
}

// Plays down the ends of the hue range and favours bright pixels.
double WeighByColor(double weight, int hueByte, int lightnessByte) {
    if (hueByte < 4) weight *= hueByte * 0.25;
    if (hueByte > 28) weight *= (kBuckets - hueByte) / 28.0;
    const double brightness = lightnessByte / 32.0;
    return weight * (brightness * brightness);
}

void CountWarmPixels(const TColorPlanes<std::uint8_t>& planes, bool centerWeighted, Histogram& histogram) {
    const auto& [red, green, blue] = planes;
    const Point center{red.Width() / 2, red.Height() / 2};
    const int radius = std::min(center.x, center.y) / 2;
    for (int y = 0; y < red.Height(); ++y) {
        for (int x = 0; x < red.Width(); ++x) {
            const Hsl color = ToHsl(Rgb::FromBytes(red.At(x, y), green.At(x, y), blue.At(x, y)));
            const Cell cell{color.hue >> 8, color.saturation >> 11, color.lightness >> 11};
            if (cell.hue >= kBuckets) continue;
            const double weight = centerWeighted ? WeighByColor(DistanceWeight(Point{x, y} - center, radius),
                                                                cell.hue, color.lightness >> 8)
                                                 : 1;
            histogram[cell.Index()] += static_cast<int>(weight * kPixelWeight);
        }
    }
}

// In whole pixels, rounded up.
Histogram BuildHistogram(CImageDataProvider& source, bool centerWeighted) {
    Histogram histogram(kCellCount);
    CImage image(source, GetAnalysisLayout(source.GetSize()));
    if (image.GetTiles().empty() || !source.MakeImageAvailable(image.GetLayout())) return histogram;

    CImageTile& tile = image.GetTiles().front();
    if (tile.Load()) CountWarmPixels(tile.GetColorPlanes<std::uint8_t>(), centerWeighted, histogram);
    for (std::int64_t& count : histogram) count = (count + kPixelWeight - 1) / kPixelWeight;
    return histogram;
}

// Nearly grey, garish, very dark and very light colours are not skin.
bool CanBeSkin(const Cell& cell) {
    return 4 <= cell.saturation && cell.saturation <= 29 && 4 <= cell.lightness && cell.lightness <= 27;
}

// Gives each cell the sum of those within `reach` on one axis, along which the index moves by `stride`.
Histogram SumAlong(const Histogram& histogram, int stride, int reach) {
    Histogram sums(kCellCount);
    for (int index = 0; index < kCellCount; ++index) {
        if (histogram[index] == 0) continue;
        const int at = index / stride % kBuckets;
        for (int step = -std::min(reach, at); step <= std::min(reach, kBuckets - 1 - at); ++step)
            sums[index + step * stride] += histogram[index];
    }
    return sums;
}

std::vector<RankedCell> Smooth(const Histogram& histogram) {
    const Histogram sums = SumAlong(SumAlong(SumAlong(histogram, kBuckets * kBuckets, 3), kBuckets, 3), 1, 2);
    std::vector<RankedCell> cells(kCellCount);
    for (int index = 0; index < kCellCount; ++index)
        cells[index] = {CanBeSkin(Cell::At(index)) ? sums[index] : 0, index};
    return cells;
}

// Hoare's partition around the first cell. Returns the size of the front part.
std::size_t Partition(std::span<RankedCell> cells) {
    const std::int64_t pivot = cells.front().pixels;
    for (std::size_t front = 0, back = cells.size() - 1;; ++front, --back) {
        while (cells[back].pixels < pivot) --back;
        while (cells[front].pixels > pivot) ++front;
        if (front >= back) return back + 1;
        std::swap(cells[front], cells[back]);
    }
}

// Fullest first. The order in which this very quicksort leaves equal cells decides the latitude, so no
// library sort will do. Recursing into the shorter part keeps the depth below 16.
void Rank(std::span<RankedCell> cells) {
    while (cells.size() > 1) {
        const std::size_t split = Partition(cells);
        std::span<RankedCell> shorter = cells.first(split);
        std::span<RankedCell> longer = cells.subspan(split);
        if (shorter.size() > longer.size()) std::swap(shorter, longer);
        Rank(shorter);
        cells = longer;
    }
}

// A triangle that peaks in the middle of the hue range; towards either end, light cells lose a little more.
std::int64_t SkinWeight(const Cell& cell, std::int64_t pixels) {
    constexpr int kTaper = 6;
    constexpr int kMiddle = kBuckets / 2;
    const int fromEnd = kMiddle - std::abs(kMiddle - cell.hue);
    if (fromEnd < kTaper) {
        const std::int64_t floor = (128 - cell.lightness) * pixels / 128;
        pixels = (pixels - floor) * fromEnd / kTaper + floor;
    }
    return fromEnd * pixels / kMiddle;
}

void ProposeColor(std::span<const RankedCell> cells, AutoMaskResult& result) {
    double hue = 0, saturation = 0, lightness = 0, total = 0;
    for (const RankedCell& ranked : cells) {
        const Cell cell = Cell::At(ranked.index);
        const double weight = static_cast<double>(SkinWeight(cell, ranked.pixels));
        hue += weight * cell.hue;
        saturation += weight * cell.saturation;
        lightness += weight * cell.lightness;
        total += weight;
    }
    if (total == 0) return;
    result.hue = static_cast<int>(hue / total * 200 * 128 / 3840);  // 30 buckets make the parameter's 200
    result.saturation = static_cast<int>(saturation / total * 8 * 100 / 255);
    result.luminance = static_cast<int>(lightness / total * 8 * 100 / 255);
}

// The distance between the lowest and the highest bucket on one axis.
int Spread(std::span<const RankedCell> cells, int Cell::*axis) {
    const auto bucket = [&](const RankedCell& ranked) { return Cell::At(ranked.index).*axis; };
    const auto [lowest, highest] = std::ranges::minmax(cells, {}, bucket);
    return bucket(highest) - bucket(lowest);
}

void ProposeRange(std::span<const RankedCell> cells, AutoMaskResult& result) {
    const int hueRange = Spread(cells, &Cell::hue) * 4 / 3;
    const int widest =
        std::max({Spread(cells, &Cell::lightness), Spread(cells, &Cell::saturation) / 2, hueRange});
    result.latitude = std::max(2 * widest, 40);

    // Fuzziness widens the mask's hue range from a tenth of the latitude to half of it.
    const float narrowest = static_cast<float>(result.latitude) / 10;
    const float broadest = static_cast<float>(result.latitude) / 2;
    const float share = (static_cast<float>(hueRange) - narrowest) * 100 / (broadest - narrowest);
    result.fuzziness = hueRange < result.latitude / 2 ? std::clamp(static_cast<int>(share), 20, 100) : 100;
}

}  // namespace

ImageLayout GetAnalysisLayout(Size picture) {
    return ImageLayout::Reduced(picture, kAnalysisSide);
}

AutoMaskResult AnalyzeSkinTones(CImageDataProvider& source, bool centerWeighted) {
    std::vector<RankedCell> cells = Smooth(BuildHistogram(source, centerWeighted));
    Rank(cells);

    AutoMaskResult result;
    ProposeColor(std::span(cells).first(kCellsForMean), result);
    ProposeRange(std::span(cells).first(kCellsForSpread), result);
    return result;
}

}  // namespace vx
