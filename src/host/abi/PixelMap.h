#pragma once

#include "host/abi/Types.h"

namespace vx::abi {

// One byte of opacity for each pixel: below 255 the host's chequerboard shows through.
struct PixelMask {
    const PixelMask* next;
    const void* maskData;
    std::int32_t rowBytes;
    std::int32_t colBytes;
    std::int32_t description;
};
static_assert(sizeof(PixelMask) == 32);
VX_ABI_OFFSET(PixelMask, next, 0);
VX_ABI_OFFSET(PixelMask, maskData, 8);
VX_ABI_OFFSET(PixelMask, rowBytes, 16);
VX_ABI_OFFSET(PixelMask, colBytes, 20);
VX_ABI_OFFSET(PixelMask, description, 24);

constexpr std::int32_t kSimpleMask = 0;

// A sample is the byte at baseAddr + y * rowBytes + x * colBytes + plane * planeBytes, counted from the
// corner of `bounds`.
struct PixelMap {
    std::int32_t version;
    Rect32 bounds;
    std::int32_t imageMode;  // an ImageMode, widened
    std::int32_t rowBytes;
    std::int32_t colBytes;
    std::int32_t planeBytes;
    const void* baseAddr;
    const PixelMask* mat;
    const PixelMask* masks;
    std::int32_t maskPhaseRow;
    std::int32_t maskPhaseCol;
};
static_assert(sizeof(PixelMap) == 72);
VX_ABI_OFFSET(PixelMap, version, 0);
VX_ABI_OFFSET(PixelMap, bounds, 4);
VX_ABI_OFFSET(PixelMap, imageMode, 20);
VX_ABI_OFFSET(PixelMap, rowBytes, 24);
VX_ABI_OFFSET(PixelMap, colBytes, 28);
VX_ABI_OFFSET(PixelMap, planeBytes, 32);
VX_ABI_OFFSET(PixelMap, baseAddr, 40);
VX_ABI_OFFSET(PixelMap, mat, 48);
VX_ABI_OFFSET(PixelMap, masks, 56);
VX_ABI_OFFSET(PixelMap, maskPhaseRow, 64);
VX_ABI_OFFSET(PixelMap, maskPhaseCol, 68);

constexpr std::int32_t kPixelMapVersion = 1;

// Draws `source`, unscaled, with its top left corner at `row` and `column` of the device context `dc`.
using DisplayPixelsProc = OSErr (*)(const PixelMap* map, const Rect32* source, std::int32_t row,
                                    std::int32_t column, void* dc);

}  // namespace vx::abi
