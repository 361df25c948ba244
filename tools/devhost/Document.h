#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/abi/Types.h"
#include "platform/Geometry.h"

namespace devhost {

namespace abi = vx::abi;
using vx::FourCC;
using vx::FourCCId;
using vx::Point;
using vx::Rect;
using vx::Size;

// One channel as the host keeps it: 0..255 at 8 bits, 0..32768 at 16.
class CChannel {
public:
    CChannel(Size size, int depth, int value = 0);

    Size GetSize() const { return m_size; }
    int GetDepth() const { return 8 * m_sampleBytes; }
    int GetSampleBytes() const { return m_sampleBytes; }
    int GetMax() const { return m_sampleBytes == 1 ? 255 : abi::kMaxSample16; }

    int Get(int x, int y) const {
        const std::uint8_t* sample = Address(x, y);
        return m_sampleBytes == 1 ? sample[0] : sample[0] | sample[1] << 8;
    }
    void Set(int x, int y, int value) {
        std::uint8_t* sample = Address(x, y);
        sample[0] = static_cast<std::uint8_t>(value);
        if (m_sampleBytes == 2) sample[1] = static_cast<std::uint8_t>(value >> 8);
    }

    const std::uint8_t* Address(int x, int y) const { return m_bytes.data() + Offset(x, y); }
    std::uint8_t* Address(int x, int y) { return m_bytes.data() + Offset(x, y); }

    friend bool operator==(const CChannel&, const CChannel&) = default;

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * m_size.width + x) * m_sampleBytes;
    }

    Size m_size;
    int m_sampleBytes;
    std::vector<std::uint8_t> m_bytes;
};

enum class ColorModel { Gray, Rgb, Lab, Cmyk, Multichannel };

// The picture that a filter is run on. All its channels have one size and, but for the selection, one depth.
struct Document {
    ColorModel model = ColorModel::Rgb;
    std::vector<CChannel> colors;          // the targeted ones: all of the model's, or fewer
    std::optional<CChannel> transparency;  // makes the picture a layer
    bool protectTransparency = false;
    std::vector<CChannel> extraChannels;  // targeted along with the colours
    std::optional<CChannel> selection;    // always 8 bits; 255 is selected

    // A black picture with every colour of its model targeted (one, for multichannel).
    static Document Blank(ColorModel model, Size size, int depth);

    Size GetSize() const { return colors.front().GetSize(); }
    int GetDepth() const { return colors.front().GetDepth(); }
    abi::ImageMode GetImageMode() const;
    // The bounding box of the selection, or the whole picture without one.
    Rect GetSelectionBounds() const;
    // Selects exactly the part of `area` that lies in the picture.
    void Select(const Rect& area);

    friend bool operator==(const Document&, const Document&) = default;
};

}  // namespace devhost
