#include "host/ImagePSDataProvider.h"

namespace vx {

// The native build exists for tests and profiling, and has no screen to draw on.
Rect CImagePSDataProvider::DrawTile(ControlDraw&, CImageTile&, const TilePlacement&, bool) {
    return {};
}

void CImagePSDataProvider::PrepareNextBitmap(CImageTile&, int) {}

}  // namespace vx
