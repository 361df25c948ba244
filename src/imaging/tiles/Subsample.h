#pragma once

#include <cstdint>
#include <functional>

#include "imaging/tiles/Image.h"

namespace vx {

// Fills every tile of `reduced` from the same picture at a larger scale: each pixel is the middle sample of
// the block that it stands for. `source` must have tiles, all loaded; it decides the depth and the masks.
void FillFromImage(CImage& reduced, const CImage& source);

// The same 8-bit colours, from single rows of the full-size picture that `read` loads. False when it fails.
[[nodiscard]] bool FillFromRows(CImage& reduced, const std::function<bool(CImageTile&)>& read);

// The size of a plane reduced by `factor`, a block cut short by the right or bottom edge included.
Size ReducedSize(Size size, int factor);

// Each sample of `target`, which has the reduced size, is the mean of its block of `factor` x `factor`
// samples of `source`, or of as many as a block at the right or bottom edge has; halves round up.
void AverageBlocks(TPlaneView<const std::uint8_t> source, int factor, TPlaneView<std::uint8_t> target);

}  // namespace vx
