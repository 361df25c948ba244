#pragma once

namespace vx {

class CImageDataProvider;
class CImageFilter;
class CValueList;

// Filters the whole picture at its own depth and writes it back, tile by tile. Ends the previews: their
// jobs are dropped and the image cache is freed. The first failure stops it: false when the source failed
// or was cancelled, anything else is thrown.
[[nodiscard]] bool FilterImage(CImageFilter& filter, CImageDataProvider& source,
                               const CValueList& liveValues);

}  // namespace vx
