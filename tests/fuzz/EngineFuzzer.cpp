// Takes its input as a small picture with its tiling, its selection and transparency, and every value.

#include <span>

#include "fuzz/Fuzzer.h"
#include "imaging/skin/SkinToneAnalysis.h"
#include "support/Retouch.h"

namespace vx::test {
namespace {

constexpr int kMostPixels = 6000;
constexpr int kMostTiles = 6;

// Deals the input out one byte at a time, and zeros after its end.
class CChoices {
public:
    explicit CChoices(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // Both ends count. The range has at most 256 numbers.
    int Between(int min, int max) {
        if (m_bytes.empty()) return min;
        const int byte = m_bytes.front();
        m_bytes = m_bytes.subspan(1);
        return min + byte % (max - min + 1);
    }
    bool Flag() { return Between(0, 1) != 0; }
    std::span<const std::uint8_t> GetRest() const { return m_bytes; }

private:
    std::span<const std::uint8_t> m_bytes;
};

CValueDataList ChooseValues(CChoices& choices) {
    const CValueList definitions = Parameters();
    CValueDataList values(definitions);
    for (const CValue& row : definitions) {
        if (row.GetLevel() != ValueLevel::Parameter) continue;
        // Counted from the default, so that zeros give the usual settings.
        const int span = row.GetMax() - row.GetMin() + 1;
        const int step = choices.Between(0, span - 1);
        values.SetValue(row.GetId(), row.GetMin() + (row.GetDefault() - row.GetMin() + step) % span);
    }
    return values;
}

RetouchOptions ChooseOptions(CChoices& choices, Size size) {
    const int smallestTile = std::max(size.width, size.height) / kMostTiles + 1;
    return {.tileSize = std::max({kFullTileSize - 3 * choices.Between(0, 199), smallestTile,
                                  std::min(size.width, size.height) / 2}),
            .border = kFullTileBorder - choices.Between(0, kFullTileBorder),
            .scale = 1.0F / static_cast<float>(1 << choices.Between(0, 3)),
            .canWriteTransparency = choices.Flag()};
}

// None, or bands from fully out to fully in, or one value all over.
std::vector<std::uint8_t> ChooseMask(CChoices& choices, Size size) {
    const int kind = choices.Between(0, 2);
    const int number = choices.Between(0, 255);
    if (kind == 0) return {};
    if (kind == 1) return Bands(size, number + 2);
    return std::vector(static_cast<std::size_t>(size.width) * size.height, static_cast<std::uint8_t>(number));
}

// The portrait, with the rest of the input repeated over it in blocks: as a faint pattern, or so strong that
// it drives the samples to their limits.
Picture ChoosePicture(CChoices& choices, Size size) {
    Picture picture = Portrait(size, choices.Flag());
    picture.selection = ChooseMask(choices, size);
    picture.transparency = ChooseMask(choices, size);
    const int block = choices.Between(1, 16);
    const int strength = 1 << choices.Between(0, 12);
    const std::span<const std::uint8_t> pattern = choices.GetRest();
    if (pattern.empty()) return picture;

    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            std::size_t at = 3 * picture.IndexOf(x / block, y / block);
            for (int& sample : picture.pixels[picture.IndexOf(x, y)]) {
                const int change = static_cast<std::int8_t>(pattern[at++ % pattern.size()]) * strength;
                sample = picture.sixteenBit ? std::clamp(sample + change, 0, 65535)
                                            : std::clamp(sample + change / 256, 0, 255);
            }
        }
    }
    return picture;
}

// At 16 bits the way through the engine's colour model moves a sample by up to 0.11 %.
void RequireUnselectedKept(const Picture& before, const Picture& after) {
    const int tolerance = before.sixteenBit ? 80 : 0;
    for (std::size_t at = 0; at < before.selection.size(); ++at) {
        if (before.selection[at] != 0) continue;
        for (int channel = 0; channel < 3; ++channel)
            Require(std::abs(after.pixels[at][channel] - before.pixels[at][channel]) <= tolerance,
                    "what is not selected stays");
    }
}

void RequireAnalysisInRange(const Picture& picture, bool centerWeighted) {
    CMemoryImageProvider provider(picture);
    const AutoMaskResult mask = AnalyzeSkinTones(provider, centerWeighted);
    const CValueList definitions = Parameters();
    for (const auto& [id, value] : Changes{{param::kMaskHue, mask.hue},
                                           {param::kMaskSaturation, mask.saturation},
                                           {param::kMaskLuminance, mask.luminance},
                                           {param::kMaskLatitude, mask.latitude},
                                           {param::kMaskFuzziness, mask.fuzziness}})
        Require(definitions.FindValue(id)->Clamp(value) == value, "the automatic mask lies in range");
}

void TryEngine(CChoices choices) {
    const int width = choices.Between(1, 256);
    const Size size{width, std::min(choices.Between(1, 256), kMostPixels / width)};
    const CValueDataList values = ChooseValues(choices);
    RetouchOptions options = ChooseOptions(choices, size);
    const int analysis = choices.Between(0, 15);  // it is slow, so most inputs go without
    const Picture picture = ChoosePicture(choices, size);

    if (analysis >= 14) RequireAnalysisInRange(picture, analysis == 15);
    const Picture fast = Retouch(picture, values, options);
    // A second thread deals the buffers out differently, so what one tile leaves to the next shows too.
    options.kernels = Kernels();
    options.threads = 2;
    Require(fast == Retouch(picture, values, options), "the fast kernels agree with the plain ones");

    // A matte covers the whole picture, and so does the tone when the mask becomes the transparency.
    const bool heedsSelection = values.GetValueAs<MaskMatte>(param::kMaskMatte) == MaskMatte::None &&
                                !(options.canWriteTransparency && values.IsOn(param::kMaskToTransparency));
    if (options.scale == 1 && heedsSelection) RequireUnselectedKept(picture, fast);
}

}  // namespace
}  // namespace vx::test

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::test::TryEngine(vx::test::CChoices({data, size}));
    return 0;
}
