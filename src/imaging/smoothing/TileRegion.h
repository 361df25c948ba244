#pragma once

#include <cstdint>
#include <variant>

#include "imaging/smoothing/Depth.h"
#include "imaging/smoothing/FixedPoint.h"
#include "imaging/tiles/ImageTile.h"

namespace vx {

using MaskView = TPlaneView<std::uint8_t>;
using ConstMaskView = TPlaneView<const std::uint8_t>;

// A mask that is absent covers everything.
inline int CoverageAt(ConstMaskView mask, int x, int y) {
    return mask.IsEmpty() ? kMaskFull : mask.At(x, y);
}

inline bool IsOpaqueAt(ConstMaskView transparency, int x, int y) {
    return CoverageAt(transparency, x, y) == kMaskFull;
}

// The pixels of one tile job. Every plane covers the padded tile, and all of it is read. Only the output
// rectangle holds the result afterwards; the colours and the skin mask around it are then of no use.
struct TileRegion {
    std::variant<TColorPlanes<std::uint8_t>, TColorPlanes<std::uint16_t>> color;
    ConstMaskView selection;     // may be absent
    ConstMaskView transparency;  // may be absent; 255 is opaque
    MaskView skinMask;           // may be absent
    Rect coreRect;               // what is smoothed, relative to the padded tile
    Rect outputRect;             // the core at least
    Point origin;                // of the padded tile in the scaled image

    Rect Bounds() const {
        return Rect::At({}, std::visit([](const auto& planes) { return planes[0].GetSize(); }, color));
    }

    const DepthTraits& Depth() const {
        return std::visit(
            []<typename Sample>(const TColorPlanes<Sample>&) -> auto& { return kDepth<Sample>; }, color);
    }
};

}  // namespace vx
