#include "imaging/skin/SkinToneAnalysis.h"

#include <gtest/gtest.h>

#include "support/MemoryImageProvider.h"

namespace vx::test {
namespace {

using Color = std::array<int, 3>;

// In hue, saturation and lightness buckets: (16, 15, 18) and (16, 24, 18).
constexpr Color kSkin{200, 139, 100};
constexpr Color kVividSkin{230, 132, 70};
constexpr Color kBlue{40, 80, 200};

std::array<int, 5> Analyze(Picture picture, bool centerWeighted) {
    CMemoryImageProvider source(std::move(picture));
    const AutoMaskResult mask = AnalyzeSkinTones(source, centerWeighted);
    return {mask.hue, mask.saturation, mask.luminance, mask.latitude, mask.fuzziness};
}

// The colours follow from the buckets: 16 x 200 / 30, 15 x 800 / 255, 18 x 800 / 255. Latitude and fuzziness
// hang on the order of equal cells; they come from a separate, plainly recursive quicksort.
TEST(SkinToneAnalysis, FindsAFlatSkinColourAndCopesWithoutOne) {
    constexpr std::array kFound{106, 47, 56, 62, 27};
    constexpr std::array kNone{0, 0, 0, 62, 20};
    const struct {
        const char* what;
        Size size;
        Color color;
        std::array<int, 5> expected;
    } cases[] = {
        {"at full size", {40, 30}, kSkin, kFound},         {"reduced", {900, 30}, kSkin, kFound},
        {"too small for a centre", {3, 3}, kSkin, kFound}, {"no warm colour", {40, 30}, kBlue, kNone},
        {"reduced to nothing", {1, 5000}, kSkin, kNone},   {"no picture", {0, 0}, kSkin, kNone},
    };
    for (const auto& c : cases) {
        const Picture picture = Picture::Generate(c.size, [&](int, int) { return c.color; });
        EXPECT_EQ(Analyze(picture, false), c.expected) << c.what;
        EXPECT_EQ(Analyze(picture, true), c.expected) << c.what << ", centre-weighted";
    }
}

// Two patches of equal area, one in the middle and one in a corner, where a pixel counts a third.
TEST(SkinToneAnalysis, CentreWeightingFavoursTheMiddle) {
    const Picture picture = Picture::Generate({100, 100}, [](int x, int y) {
        if (Rect{45, 45, 55, 55}.Contains({x, y})) return kVividSkin;
        return Rect{0, 0, 10, 10}.Contains({x, y}) ? kSkin : kBlue;
    });
    EXPECT_EQ(Analyze(picture, false)[1], 61);  // (24 + 15) / 2 x 800 / 255
    EXPECT_EQ(Analyze(picture, true)[1], 68);   // (3 x 24 + 15) / 4 x 800 / 255
}

}  // namespace
}  // namespace vx::test
