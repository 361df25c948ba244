#pragma once

#include "host/HostSuites.h"
#include "platform/Geometry.h"

namespace vx {

class CImageTile;

enum class LabDirection { LabToRgb, RgbToLab };

// Converts `area` of the tile's colour planes in place, through the host's colour engine.
[[nodiscard]] abi::OSErr ConvertTileColorSpace(CHostSuites& suites, CImageTile& tile, const Rect& area,
                                               LabDirection direction);

}  // namespace vx
