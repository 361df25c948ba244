#include <cstdint>
#include <memory>
#include <utility>

#include "host/ImagePSDataProvider.h"
#include "toolkit/draw/WinControlDC.h"

namespace vx {
namespace {

class CScreenBitmap final : public CTileBitmap {
public:
    explicit CScreenBitmap(UniqueBitmap bitmap) : m_bitmap(std::move(bitmap)) {}

    HBITMAP Get() const { return m_bitmap.get(); }

private:
    UniqueBitmap m_bitmap;
};

// The part of the planes that is shown: the core, and a little of the right and bottom borders, so that
// rounding leaves no gap before the next tile.
Rect GetShownRect(const CImageTile& tile) {
    constexpr int kOverlap = 16;  // more than a pixel of the screen at the smallest zoom
    const Rect core = tile.GetCoreInPlanes();
    return Intersection({core.left, core.top, core.right + kOverlap, core.bottom + kOverlap},
                        Rect::At({}, tile.GetPaddedRect().GetSize()));
}

// Has the host draw the tile, which gives it the document's colour management and shows the chequerboard
// through what is not selected. Only 8-bit images are ever shown.
abi::OSErr DisplayTilePixels(const abi::FilterRecord& record, const CImageTile& tile, HDC dc) {
    if (!record.displayPixels) return abi::kHostInsufficient;
    const Size planes = tile.GetPaddedRect().GetSize();
    const Rect shown = GetShownRect(tile);
    const TPlaneView<const std::uint8_t> selection = tile.GetSelectionMask();
    const abi::PixelMask mask{.maskData = selection.IsEmpty() ? nullptr : selection.Crop(shown).Data(),
                              .rowBytes = planes.width,
                              .colBytes = 1,
                              .description = abi::kSimpleMask};
    const abi::PixelMap map{.version = abi::kPixelMapVersion,
                            .bounds = {0, 0, shown.Height(), shown.Width()},
                            .imageMode = static_cast<std::int32_t>(abi::ImageMode::Rgb),
                            .rowBytes = planes.width,
                            .colBytes = 1,
                            .planeBytes = planes.width * planes.height,
                            .baseAddr = tile.GetColorPlanes<std::uint8_t>()[0].Crop(shown).Data(),
                            .masks = mask.maskData ? &mask : nullptr,
                            // The chequerboard runs on from tile to tile.
                            .maskPhaseRow = tile.GetRect().top,
                            .maskPhaseCol = tile.GetRect().left};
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
    const Rect shown = GetShownRect(tile);
    const Rect source = Rect::At({}, shown.GetSize());
    const FloatRect onScreen = PlaceOnScreen(shown, placement);

    const auto* cached = static_cast<const CScreenBitmap*>(tile.GetBitmap());
    if (cached && !rebuild) {
        if (target.BeginBitmapTarget(cached->Get())) target.EndBitmapTarget(source, onScreen);
        return onScreen.Rounded();
    }

    std::unique_ptr<CTileBitmap> bitmap = tile.TakeBitmap();  // drawing over it is quicker than a new one
    if (tile.HasColor() || tile.Load()) {
        if (!bitmap) bitmap = std::make_unique<CScreenBitmap>(target.CreateDibSection24(shown.GetSize()));
        const HBITMAP handle = static_cast<const CScreenBitmap&>(*bitmap).Get();
        if (!handle || !target.BeginBitmapTarget(handle)) return onScreen.Rounded();
        const abi::OSErr error = DisplayTilePixels(*m_record, tile, target.GetDC());
        target.EndBitmapTarget(source, onScreen);
        // After a failure the planes stay, so that the next paint can try again.
        if (error) return onScreen.Rounded();
        tile.FreeColor();
        tile.SetBitmap(std::move(bitmap));
    }
    return onScreen.Rounded();
}

// The host draws into a bitmap of its own size, as in DrawTile, which then only copies it to the screen.
void CImagePSDataProvider::PrepareNextBitmap(CImageTile& tile) {
    if (!tile.HasColor()) return;
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));  // the screen's
    if (!dc) return;
    std::unique_ptr<CTileBitmap> bitmap = tile.TakeNextBitmap();  // drawing over it is quicker than a new one
    if (!bitmap)
        bitmap = std::make_unique<CScreenBitmap>(
            WinControlDC(dc.get()).CreateDibSection24(GetShownRect(tile).GetSize()));
    const HBITMAP handle = static_cast<const CScreenBitmap&>(*bitmap).Get();
    const HGDIOBJ previous = handle ? SelectObject(dc.get(), handle) : nullptr;
    if (!previous) return;
    const abi::OSErr error = DisplayTilePixels(*m_record, tile, dc.get());
    SelectObject(dc.get(), previous);
    if (error) return;
    tile.FreeColor();
    tile.SetNextBitmap(std::move(bitmap));
}

}  // namespace vx
