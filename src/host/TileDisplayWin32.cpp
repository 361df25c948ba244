#include <cstdint>
#include <memory>
#include <utility>

#include "host/ImagePSDataProvider.h"
#include "imaging/tiles/Subsample.h"
#include "toolkit/draw/WinControlDC.h"

namespace vx {
namespace {

class CScreenBitmap final : public CTileBitmap {
public:
    CScreenBitmap(UniqueBitmap bitmap, int reduction) : CTileBitmap(reduction), m_bitmap(std::move(bitmap)) {}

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

// The pixels that the host is to draw: one block of three planes, one after the other, and the selection
// if there is one.
struct ShownPixels {
    TColorPlanes<const std::uint8_t> color;
    TPlaneView<const std::uint8_t> selection;
    Point chequerPhase;  // the picture's position of the top left pixel, so that it runs on between tiles
};

ShownPixels GetShownPixels(const CImageTile& tile) {
    const Rect shown = GetShownRect(tile);
    const TColorPlanes<const std::uint8_t> planes = tile.GetColorPlanes<std::uint8_t>();
    const TPlaneView<const std::uint8_t> selection = tile.GetSelectionMask();
    return {.color = {planes[0].Crop(shown), planes[1].Crop(shown), planes[2].Crop(shown)},
            .selection = selection.IsEmpty() ? selection : selection.Crop(shown),
            .chequerPhase = tile.GetRect().TopLeft()};
}

// The shown pixels at a reduction, each the mean of its square.
class CReducedPixels {
public:
    CReducedPixels(const ShownPixels& full, int reduction)
        : m_size(ReducedSize(full.color[0].GetSize(), reduction)),
          m_color({m_size.width, 3 * m_size.height}),
          m_selection(full.selection.IsEmpty() ? Size{} : m_size),
          m_phase{full.chequerPhase.x / reduction, full.chequerPhase.y / reduction} {
        for (int channel = 0; channel < 3; ++channel)
            AverageBlocks(full.color[channel], reduction, Channel(m_color.View(), channel));
        if (!full.selection.IsEmpty()) AverageBlocks(full.selection, reduction, m_selection.View());
    }

    ShownPixels Get() const {
        const TPlaneView<const std::uint8_t> color = m_color.View();
        return {.color = {Channel(color, 0), Channel(color, 1), Channel(color, 2)},
                .selection = m_selection.View(),
                .chequerPhase = m_phase};
    }

private:
    template <typename Sample>
    TPlaneView<Sample> Channel(TPlaneView<Sample> block, int channel) const {
        return block.Crop(Rect::At({0, channel * m_size.height}, m_size));
    }

    Size m_size;
    TPlane<std::uint8_t> m_color;
    TPlane<std::uint8_t> m_selection;
    Point m_phase;
};

// Has the host draw the pixels, which gives them the document's colour management and shows the
// chequerboard through what is not selected. Only 8-bit images are ever shown.
abi::OSErr DisplayPixels(const abi::FilterRecord& record, const ShownPixels& pixels, HDC dc) {
    if (!record.displayPixels) return abi::kHostInsufficient;
    const TPlaneView<const std::uint8_t>& red = pixels.color[0];
    const abi::PixelMask mask{.maskData = pixels.selection.IsEmpty() ? nullptr : pixels.selection.Data(),
                              .rowBytes = static_cast<std::int32_t>(pixels.selection.Stride()),
                              .colBytes = 1,
                              .description = abi::kSimpleMask};
    const abi::PixelMap map{.version = abi::kPixelMapVersion,
                            .bounds = {0, 0, red.Height(), red.Width()},
                            .imageMode = static_cast<std::int32_t>(abi::ImageMode::Rgb),
                            .rowBytes = static_cast<std::int32_t>(red.Stride()),
                            .colBytes = 1,
                            .planeBytes = static_cast<std::int32_t>(pixels.color[1].Data() - red.Data()),
                            .baseAddr = red.Data(),
                            .masks = mask.maskData ? &mask : nullptr,
                            .maskPhaseRow = pixels.chequerPhase.y,
                            .maskPhaseCol = pixels.chequerPhase.x};
    return record.displayPixels(&map, &map.bounds, 0, 0, dc);
}

abi::OSErr DisplayTilePixels(const abi::FilterRecord& record, const CImageTile& tile, int reduction, HDC dc) {
    const ShownPixels full = GetShownPixels(tile);
    if (reduction == 1) return DisplayPixels(record, full, dc);
    return DisplayPixels(record, CReducedPixels(full, reduction).Get(), dc);
}

// A bitmap to draw over, when the one that the tile gives up fits; else a new one.
std::unique_ptr<CTileBitmap> MakeBitmap(ControlDraw& target, std::unique_ptr<CTileBitmap> old, Size size,
                                        int reduction) {
    if (old && old->GetReduction() == reduction) return old;  // drawing over it is quicker than a new one
    return std::make_unique<CScreenBitmap>(target.CreateDibSection24(size), reduction);
}

FloatRect PlaceOnScreen(const Rect& source, const TilePlacement& at) {
    const auto zoomed = [&](int length) { return static_cast<float>(length) * at.zoomPercent / 100; };
    return {at.x + zoomed(source.left), at.y + zoomed(source.top), at.x + zoomed(source.right),
            at.y + zoomed(source.bottom)};
}

}  // namespace

// A reduced bitmap covers the same part of the screen as a full one. A cached bitmap coarser than the
// placement wants is not drawn: it would look blocky.
Rect CImagePSDataProvider::DrawTile(ControlDraw& target, CImageTile& tile, const TilePlacement& placement,
                                    bool rebuild) {
    const Rect shown = GetShownRect(tile);
    const FloatRect onScreen = PlaceOnScreen(shown, placement);
    const auto source = [&](int reduction) { return Rect::At({}, ReducedSize(shown.GetSize(), reduction)); };

    const auto* cached = static_cast<const CScreenBitmap*>(tile.GetBitmap());
    if (cached && !rebuild && cached->GetReduction() <= placement.reduction) {
        if (target.BeginBitmapTarget(cached->Get()))
            target.EndBitmapTarget(source(cached->GetReduction()), onScreen);
        return onScreen.Rounded();
    }

    if (tile.HasColor() || tile.Load()) {
        const int reduction = placement.reduction;
        std::unique_ptr<CTileBitmap> bitmap =
            MakeBitmap(target, tile.TakeBitmap(), source(reduction).GetSize(), reduction);
        const HBITMAP handle = static_cast<const CScreenBitmap&>(*bitmap).Get();
        if (!handle || !target.BeginBitmapTarget(handle)) return onScreen.Rounded();
        // After a failure the bitmap holds what it held before, or nothing, and the tile is left undrawn; the
        // planes stay, so that the next paint can try again.
        if (DisplayTilePixels(*m_record, tile, reduction, target.GetDC())) {
            target.CancelBitmapTarget();
            return onScreen.Rounded();
        }
        target.EndBitmapTarget(source(reduction), onScreen);
        tile.KeepAsBitmap(std::move(bitmap));
    }
    return onScreen.Rounded();
}

// The host draws into a bitmap of its own size, as in DrawTile, which then only copies it to the screen.
void CImagePSDataProvider::PrepareNextBitmap(CImageTile& tile, int reduction) {
    if (!tile.HasColor()) return;
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));  // the screen's
    if (!dc) return;
    WinControlDC screen(dc.get());
    std::unique_ptr<CTileBitmap> bitmap = MakeBitmap(
        screen, tile.TakeSpareBitmap(), ReducedSize(GetShownRect(tile).GetSize(), reduction), reduction);
    const HBITMAP handle = static_cast<const CScreenBitmap&>(*bitmap).Get();
    const HGDIOBJ previous = handle ? SelectObject(dc.get(), handle) : nullptr;
    if (!previous) return;
    const abi::OSErr error = DisplayTilePixels(*m_record, tile, reduction, dc.get());
    SelectObject(dc.get(), previous);
    if (error) return;
    tile.KeepAsNextBitmap(std::move(bitmap));
}

}  // namespace vx
