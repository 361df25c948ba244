#pragma once

#include "devhost/Host.h"

namespace devhost {

// The host's displayPixels, for RGB maps: where the mask is below 255 a chequerboard shows through.
abi::OSErr DisplayPixels(const abi::PixelMap* map, const abi::Rect32* source, std::int32_t row,
                         std::int32_t column, void* dc);

}  // namespace devhost
