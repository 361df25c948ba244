/*
 * Blurs small integer planes and compares them with bells computed in floating point, then pins
 * down edges, clamping, transparency and the two ways of blending. The blur has two forms, sampled
 * below a sigma of 2 and recursive from 2 on, so the cases sit on both sides of that limit.
 */
#include "imaging/smoothing/GaussianBlur.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vx {
namespace {

// Sets the area to the whole plane, whatever the caller passed.
void Blur(TPlane<int>& plane, GaussianBlur blur) {
    CScratch scratch;
    blur.area = Rect::At({}, plane.GetSize());
    BlurPlane(plane.View(), blur, scratch);
}

TEST(GaussianBlur, SpreadsAPointIntoABell) {
    constexpr int kPeak = 1'000'000;
    const struct {
        float sigma;
        double deviation;  // the square root of sigma, or sigma x (1 - e^-sqrt(sigma / 2))
        int reach;
    } cases[] = {{0.5f, 0.7071, 1}, {1.5f, 1.2247, 2}, {2, 1.2642, 20}, {8, 6.9173, 40}};

    for (const auto& c : cases) {
        const auto bell = [&](int d) {
            return std::abs(d) > c.reach ? 0 : std::exp(-d * d / (2 * c.deviation * c.deviation));
        };
        // The blur runs over both axes, so a point is divided by the square of this sum. For sigma
        // 8 the sum is about 17.3, which leaves a top of about 3326 and a tolerance of 6.7.
        double total = 0;
        for (int d = -40; d <= 40; ++d) total += bell(d);

        TPlane<int> plane({81, 81}, 0);
        plane.View().At(40, 40) = kPeak;
        Blur(plane, {.sigma = c.sigma, .range = {0, kPeak}});
        const double top = kPeak / (total * total);
        for (int y = 0; y < 81; ++y)
            for (int x = 0; x < 81; ++x)
                ASSERT_NEAR(plane.View().At(x, y), top * bell(x - 40) * bell(y - 40), top / 500) << c.sigma;
    }
}

// A flat plane must stay flat; if anything but the repeated edge came in from outside, the value
// would drift away from -1000.
TEST(GaussianBlur, RepeatsTheEdgesEvenOfAPlaneNarrowerThanTheBlur) {
    for (const float sigma : {1.0f, 20.0f}) {
        for (const Size size : {Size{1, 1}, Size{3, 50}}) {
            TPlane<int> plane(size, -1000);
            Blur(plane, {.sigma = sigma, .range = {-5000, 5000}});
            EXPECT_NEAR(plane.View().At(0, 0), -1000, sigma < 2 ? 0 : 100) << sigma;
        }
    }
}

// At 254 the last pixel is no longer opaque, so the sampled form neither changes its 9000 nor
// spreads it, and leaves 600 above the limit of 500. The recursive form blends it in and cuts
// everything to 500.
TEST(GaussianBlur, OnlyTheRecursiveFormClampsAndOnlyTheSampledOneHeedsTransparency) {
    TPlane<std::uint8_t> transparency({3, 1}, 255);
    transparency.View().At(2, 0) = 254;
    const auto blurred = [&](float sigma) {
        TPlane<int> plane({3, 1}, 600);
        plane.View().At(2, 0) = 9000;
        Blur(plane, {.sigma = sigma, .range = {0, 500}, .transparency = transparency.View()});
        return std::vector(plane.Row(0).begin(), plane.Row(0).end());
    };
    EXPECT_EQ(blurred(1.9f), (std::vector{600, 600, 9000}));
    EXPECT_EQ(blurred(2), (std::vector{500, 500, 500}));
}

// Feathering takes a higher second value whole but goes only three quarters of the way down to a
// lower one: 200 - 75 = 125.
TEST(GaussianBlur, CombinesAsItsUsersNeed) {
    EXPECT_EQ(Combine(BlurBlend::Feather, 100, 200), 200);
    EXPECT_EQ(Combine(BlurBlend::Feather, 200, 100), 125);
    EXPECT_EQ(Combine(BlurBlend::Soften, 256, 0), 159);
    EXPECT_EQ(Combine(BlurBlend::Soften, -256, -256), -255);
}

}  // namespace
}  // namespace vx
