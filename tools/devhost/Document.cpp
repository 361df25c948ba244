/*
 * Builds the test pictures and answers questions about their image mode and selection. A table
 * indexed by colour model supplies the channel count and the mode for each depth. Size and depth
 * are taken from the first colour channel, so a document needs at least one.
 */
#include "devhost/Document.h"

#include <array>

namespace devhost {
namespace {

struct ModelRow {
    int colors;
    abi::ImageMode mode8;
    abi::ImageMode mode16;
};

// In the order of ColorModel.
constexpr std::array<ModelRow, 5> kModels = {{
    {1, abi::ImageMode::Gray, abi::ImageMode::Gray16},
    {3, abi::ImageMode::Rgb, abi::ImageMode::Rgb48},
    {3, abi::ImageMode::Lab, abi::ImageMode::Lab48},
    {4, abi::ImageMode::Cmyk, abi::ImageMode::Cmyk64},
    {1, abi::ImageMode::Multichannel, abi::ImageMode::Multichannel16},
}};

const ModelRow& RowOf(ColorModel model) {
    return kModels.at(static_cast<std::size_t>(model));
}

}  // namespace

// Offset(0, height) is the size of the whole buffer, 24 bytes for 4 x 3 at 16 bits. It reads
// m_size and m_sampleBytes, so both must be declared before m_bytes.
CChannel::CChannel(Size size, int depth, int value)
    : m_size(size), m_sampleBytes(depth / 8), m_bytes(Offset(0, size.height)) {
    // The vector starts out zeroed.
    if (value == 0) return;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) Set(x, y, value);
}

Document Document::Blank(ColorModel model, Size size, int depth) {
    return {.model = model, .colors = std::vector(RowOf(model).colors, CChannel(size, depth))};
}

abi::ImageMode Document::GetImageMode() const {
    return GetDepth() == 8 ? RowOf(model).mode8 : RowOf(model).mode16;
}

Rect Document::GetSelectionBounds() const {
    const Size size = GetSize();
    if (!selection) return Rect::At({}, size);
    // Starts inside out, so it stays empty unless a pixel is found; one at (2, 1) gives {2, 1, 3,
    // 2}. Partly selected pixels count too.
    Rect bounds{size.width, size.height, 0, 0};
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (selection->Get(x, y) != 0) bounds = Union(bounds, {x, y, x + 1, y + 1});
    return bounds.IsEmpty() ? Rect{} : bounds;
}

void Document::Select(const Rect& area) {
    // Replaces any earlier selection with an empty one. An area outside the picture therefore
    // selects nothing, which differs from having no selection, where the bounds are the whole
    // picture.
    selection.emplace(GetSize(), 8);
    const Rect inside = Intersection(area, Rect::At({}, GetSize()));
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x) selection->Set(x, y, 255);
}

}  // namespace devhost
