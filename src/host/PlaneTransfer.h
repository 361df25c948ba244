#pragma once

#include "host/ChannelLayout.h"
#include "host/abi/Records.h"

namespace vx {

class CImageTile;

// Copying a tile's planes from and to the host, one request for each plane. The colours stay in the
// host's colour space. Both stop at the host's first error, and both leave the record's rectangles empty.

// Reads the padded rectangle at the scale of the tile's image, with the selection and the transparency
// where there are any. A single colour fills all three planes.
[[nodiscard]] abi::OSErr ReadPlanes(abi::FilterRecord& record, const ChannelLayout& channels,
                                    CImageTile& tile);

// Writes the core of a full-size tile that was read at the host's depth. A skin mask becomes the layer's
// transparency where that is editable, as far as the pixel is selected, but never makes a pixel more opaque.
[[nodiscard]] abi::OSErr WritePlanes(abi::FilterRecord& record, const ChannelLayout& channels,
                                     const CImageTile& tile);

// Tells the host that we want no more pixels.
void ClearRequest(abi::FilterRecord& record);

}  // namespace vx
