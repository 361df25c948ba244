#include "host/ChannelLayout.h"

namespace vx {
namespace {

using abi::ImageMode;

// How many of a mode's channels we can filter together; 0 when its samples are no shades at all.
int CountFilterableColors(ImageMode mode) {
    switch (mode) {
    case ImageMode::Rgb:
    case ImageMode::Rgb48:
    case ImageMode::Lab:
    case ImageMode::Lab48:
    case ImageMode::Hsl:
    case ImageMode::Hsb:
    // The host stores inks inverted, so cyan, magenta and yellow pass for red, green and blue.
    case ImageMode::Cmyk:
    case ImageMode::Cmyk64: return 3;
    case ImageMode::Gray:
    case ImageMode::Gray16:
    case ImageMode::Duotone:
    case ImageMode::Duotone16:
    case ImageMode::Multichannel:
    case ImageMode::Multichannel16: return 1;
    default: return 0;
    }
}

}  // namespace

std::optional<ChannelLayout> FindChannelLayout(const abi::FilterRecord& record) {
    const ImageMode mode = record.imageMode;
    const int filterable = CountFilterableColors(mode);
    // A flat image has no layer planes; there, targeted extra channels follow the colours.
    const int offered =
        record.inLayerPlanes > 0 ? record.inLayerPlanes : record.planes - record.inTransparencyMask;
    if ((record.depth != 8 && record.depth != 16) || filterable == 0 || offered < 1) return std::nullopt;

    ChannelLayout layout;
    layout.colorCount = offered >= filterable ? filterable : 1;
    layout.isLab = layout.colorCount == 3 && (mode == ImageMode::Lab || mode == ImageMode::Lab48);
    layout.isDeep = record.depth == 16;
    if (record.inTransparencyMask != 0) layout.readTransparency = offered;
    if (record.outTransparencyMask == 1)
        layout.writtenTransparency = record.outLayerPlanes > 0 ? record.outLayerPlanes : offered;
    return layout;
}

}  // namespace vx
