#include <cstdint>
#include <memory>
#include <utility>

#include "host/ImagePSDataProvider.h"
#include "toolkit/draw/ControlDraw.h"

namespace vx {
namespace {

class CScreenBitmap final : public CTileBitmap {
public:
    explicit CScreenBitmap(UniqueBitmap bitmap) : m_bitmap(std::move(bitmap)) {}

    HBITMAP Get() const { return m_bitmap.get(); }

private:
    UniqueBitmap m_bitmap;
};

// Has the host draw the tile, which gives it the document's colour management and shows the chequerboard
// through what is not selected. Only 8-bit images are ever shown.
abi::OSErr DisplayTilePixels(const abi::FilterRecord& record, const CImageTile& tile, HDC dc) {
    if (!record.displayPixels) return abi::kHostInsufficient;
    const Size size = tile.GetPaddedRect().GetSize();
    const TPlaneView<const std::uint8_t> selection = tile.GetSelectionMask();
    const abi::PixelMask mask{
        .maskData = selection.Data(), .rowBytes = size.width, .colBytes = 1, .description = abi::kSimpleMask};
    const abi::PixelMap map{.version = abi::kPixelMapVersion,
                            .bounds = {0, 0, size.height, size.width},
                            .imageMode = static_cast<std::int32_t>(abi::ImageMode::Rgb),
                            .rowBytes = size.width,
                            .colBytes = 1,
                            .planeBytes = size.width * size.height,
                            .baseAddr = tile.GetColorPlanes<std::uint8_t>()[0].Data(),
                            .masks = selection.IsEmpty() ? nullptr : &mask};
    return record.displayPixels(&map, &map.bounds, 0, 0, dc);
}

FloatRect PlaceOnScreen(const Rect& source, const TilePlacement& at) {
    const auto zoomed = [&](int length) { return static_cast<float>(length) * at.zoomPercent / 100; };
    return {at.x + zoomed(source.left), at.y + zoomed(source.top), at.x + zoomed(source.right),
            at.y + zoomed(source.bottom)};
}

}  // namespace

Rect CImagePSDataProvider::DrawTile(ControlDraw& target, CImageTile& tile, const TilePlacement& placement,
                                    bool rebuild) {
    // The right and bottom borders are drawn too, so that rounding leaves no gap before the next tile.
    const Rect core = tile.GetCoreInPlanes();
    const Rect source{core.left, core.top, tile.GetPaddedRect().Width(), tile.GetPaddedRect().Height()};
    const FloatRect onScreen = PlaceOnScreen(source, placement);

    if (rebuild) tile.DropBitmap();
    if (const auto* cached = static_cast<const CScreenBitmap*>(tile.GetBitmap())) {
        if (target.BeginBitmapTarget(cached->Get())) target.EndBitmapTarget(source, onScreen);
    } else if (tile.HasColor() || tile.Load()) {
        auto bitmap =
            std::make_unique<CScreenBitmap>(target.CreateDibSection24(tile.GetPaddedRect().GetSize()));
        if (!bitmap->Get() || !target.BeginBitmapTarget(bitmap->Get())) return onScreen.Rounded();
        const abi::OSErr error = DisplayTilePixels(*m_record, tile, target.GetDC());
        target.EndBitmapTarget(source, onScreen);
        // After a failure the planes stay, so that the next paint can try again.
        if (error) return onScreen.Rounded();
        tile.FreeColor();
        tile.SetBitmap(std::move(bitmap));
    }
    return onScreen.Rounded();
}

}  // namespace vx
