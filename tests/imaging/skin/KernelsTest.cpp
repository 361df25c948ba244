/*
 * Compares the processor's fast filter stages with the plain ones over 150 random rounds and
 * accepts no differing byte. A dice object per seed rolls a picture, then parameter values, then
 * options; one generator feeds all three, so an added or moved roll changes everything rolled
 * after it. The expected picture comes from the plain kernels, either through the same Retouch
 * call or, where transparency can't be written, through a tile loop of its own.
 */
#include <gtest/gtest.h>

#include "support/Retouch.h"

namespace vx::test {
namespace {

// Random pictures, values and tilings, all from one seed.
class CDice {
public:
    explicit CDice(unsigned seed) : m_random(seed * 2654435761U) {}

    // Both ends are included, and high must not be below low: with high one less than low the
    // modulus would be zero.
    int Between(int low, int high) { return low + static_cast<int>(m_random() % (high - low + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    Picture RollPicture() {
        const auto side = [&] { return OneIn(5) ? Between(1, 20) : Between(21, 260); };
        const Size size = {side(), side()};
        Picture picture = Portrait(size, OneIn(2), m_random());
        if (OneIn(2)) Splash(picture);
        if (OneIn(3)) picture.selection = Bands(size, Between(5, 200));
        if (OneIn(3)) picture.transparency = Bands(size, Between(5, 600));
        return picture;
    }

    CValueDataList RollValues() {
        const CValueList definitions = Parameters();
        CValueDataList values(definitions);
        for (const CValue& row : definitions) {
            // A third of the values fall anywhere in the range, a third on its minimum and a third
            // on its maximum. Only half of them are then set; the rest keep their defaults.
            const int value = OneIn(3)   ? Between(row.GetMin(), row.GetMax())
                              : OneIn(2) ? row.GetMin()
                                         : row.GetMax();
            if (OneIn(2)) values.SetValue(row.GetId(), value);
        }
        if (OneIn(4)) values.SetValue(param::kSoftness, Between(1, 6));  // the sampled blur
        if (OneIn(4)) values.SetValue(param::kMaskFeathering, Between(1, 8));
        // Comes after the loop to overrule it, so a matte the loop rolled survives in just one
        // round of five.
        if (!OneIn(5)) values.SetValue(param::kMaskMatte, MaskMatte::None);
        return values;
    }

    RetouchOptions RollOptions() {
        return {.tileSize = Between(70, 300),
                .border = Between(0, 45),
                .scale = OneIn(3) ? 1.0f / static_cast<float>(Between(2, 4)) : 1,
                .canWriteTransparency = OneIn(2)};
    }

private:
    // Blocks of any colour, black and white included, from single pixels up.
    void Splash(Picture& picture) {
        const int top = picture.sixteenBit ? 65535 : 255;
        const int largest = Between(1, 30);
        // A 100 x 100 picture with blocks up to 10 wide and a factor of 4 gets 10000 / 40 = 250
        // blocks; a tiny picture may get none.
        for (int left = static_cast<int>(picture.pixels.size()) / (largest * Between(1, 40)); left > 0;
             --left) {
            // Rolling past both ends and clamping makes the extremes common: for 8 bits the range
            // is -63 to 318, so 64 of 382 rolls end at 0 and as many at 255.
            const auto component = [&] { return std::clamp(Between(-top / 4, top + top / 4), 0, top); };
            const std::array color = {component(), component(), component()};
            const Point at = {Between(0, picture.size.width - 1), Between(0, picture.size.height - 1)};
            // The corner lies inside the picture but the block may reach over the right or bottom
            // edge; without the cut, IndexOf would get coordinates outside the picture.
            const Rect block = Intersection(Rect::At(at, {Between(1, largest), Between(1, largest)}),
                                            Rect::At({}, picture.size));
            for (int y = block.top; y < block.bottom; ++y)
                for (int x = block.left; x < block.right; ++x) picture.pixels[picture.IndexOf(x, y)] = color;
        }
    }

    std::mt19937 m_random;
};

// The reference filters each tile whole, as for the screen, so this also shows that leaving out the border of
// a tile that is written back changes nothing.
Picture RetouchWholeTiles(const Picture& picture, const CValueDataList& values,
                          const RetouchOptions& options) {
    const CValueList definitions = Parameters();
    CMemoryImageProvider provider(picture);
    CImage image(provider, {picture.size, options.tileSize, options.border, options.scale});
    CImageVXFilter filter(definitions, options.kernels);
    for (CImageTile& tile : image.GetTiles()) {
        EXPECT_TRUE(tile.Load());
        filter.RunJobNow(tile, &values);
        EXPECT_TRUE(provider.WriteTile(tile));
    }
    return provider.output;
}

TEST(Kernels, FastGivesTheBytesOfPlain) {
    // With the same stage on both sides the comparison would prove nothing.
    if (ChooseKernels().writeOutput == Kernels().writeOutput)
        GTEST_SKIP() << "this processor has no fast stages";

    for (unsigned seed = 1; seed <= 150; ++seed) {
        CDice dice(seed);
        const Picture picture = dice.RollPicture();
        const CValueDataList values = dice.RollValues();
        const RetouchOptions fast = dice.RollOptions();
        RetouchOptions plain = fast;
        plain.kernels = Kernels();

        const Picture expected = fast.canWriteTransparency ? Retouch(picture, values, plain)
                                                           : RetouchWholeTiles(picture, values, plain);
        // Stops at the first difference. Each seed has its own dice, so the seed named here
        // repeats the round without the ones before it.
        ASSERT_TRUE(Retouch(picture, values, fast) == expected) << "seed " << seed;
    }
}

}  // namespace
}  // namespace vx::test
