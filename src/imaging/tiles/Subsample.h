#pragma once

#include <functional>

#include "imaging/tiles/Image.h"

namespace vx {

// Fills every tile of `reduced` from the same picture at a larger scale: each pixel is the middle sample of
// the block that it stands for. `source` must have tiles, all loaded; it decides the depth and the masks.
void FillFromImage(CImage& reduced, const CImage& source);

// The same 8-bit colours, from single rows of the full-size picture that `read` loads. False when it fails.
[[nodiscard]] bool FillFromRows(CImage& reduced, const std::function<bool(CImageTile&)>& read);

}  // namespace vx
