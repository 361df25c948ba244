#include "app/FinalRender.h"

#include "imaging/jobs/ImageFilter.h"
#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"
#include "model/ValueList.h"

namespace vx {
namespace {

// What only serves the preview, such as the matte, goes back to its default.
CValueDataList ValuesForFinalRender(const CValueList& liveValues) {
    CValueDataList values(liveValues);
    for (const CValue& live : liveValues)
        if (live.OptsOutOf(ValueFeature::FinalRender)) values.SetValue(live.GetId(), live.GetDefault());
    return values;
}

}  // namespace

bool FilterImage(CImageFilter& filter, CImageDataProvider& source, const CValueList& liveValues) {
    filter.Halt();
    source.ReleaseCachedTiles();
    filter.SetValues(ValuesForFinalRender(liveValues));

    CImage image(source, {.size = source.GetSize(), .tileSize = kFullTileSize, .border = kFullTileBorder});
    try {
        for (CImageTile& tile : image.GetTiles()) filter.QueueJob(tile, /*writeResult=*/true);
    } catch (...) {
        filter.Halt();  // no job may outlive its tile
        throw;
    }
    return filter.RunBlocking();
}

}  // namespace vx
