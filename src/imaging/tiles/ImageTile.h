#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <variant>

#include "imaging/tiles/Plane.h"
#include "imaging/tiles/SpareColors.h"
#include "platform/Geometry.h"

namespace vx {

class CImage;

// Red, green and blue.
template <typename Sample>
using TColorPlanes = std::array<TPlaneView<Sample>, 3>;

// A tile as it looks on screen. Only the provider that made it knows what is inside.
class CTileBitmap {
public:
    // Each of its pixels stands for a square of `reduction` pixels a side of the tile.
    explicit CTileBitmap(int reduction = 1) : m_reduction(reduction) {}
    virtual ~CTileBitmap() = default;

    int GetReduction() const { return m_reduction; }
    // Of the values that it shows: those of the planes that it was made from.
    int GetNumber() const { return m_number; }

private:
    friend class CImageTile;

    int m_reduction;
    int m_number = 0;
};

// One piece of a CImage with its pixels: the unit of reading, filtering and drawing. Every plane covers
// the padded rectangle, so that a filter sees real neighbours at the edge of the core.
// While the tile's job runs, the planes belong to the worker.
class CImageTile {
public:
    CImageTile(const CImage& owner, int index, const Rect& core, const Rect& padded)
        : m_owner(&owner), m_index(index), m_core(core), m_padded(padded) {}

    const CImage& GetOwner() const { return *m_owner; }
    int GetIndex() const { return m_index; }

    // Both in pixels of the scaled image. Only the core is drawn and written back.
    const Rect& GetRect() const { return m_core; }
    const Rect& GetPaddedRect() const { return m_padded; }
    // The core in the planes' own coordinates.
    Rect GetCoreInPlanes() const { return m_core.Moved(-m_padded.TopLeft()); }

    // Replaces the planes by unfiltered ones from the owner's provider. False, leaving no planes, when the
    // source failed.
    [[nodiscard]] bool Load();
    // Gives up every plane. The screen bitmap stays.
    void Unload() noexcept;
    void CopyPlanesFrom(const CImageTile& other);

    // Colour is std::uint8_t or std::uint16_t samples over the type's whole range; grey fills all three
    // planes alike. The planes follow one another in one block, without gaps.
    bool HasColor() const { return !std::holds_alternative<std::monostate>(m_color); }
    bool IsSixteenBit() const { return std::holds_alternative<TPlane<std::uint16_t>>(m_color); }
    void FreeColor() noexcept;
    // The values that the planes were filtered with, by the number that the filter's user gave them; 0 while
    // they are as they were loaded.
    int GetColorNumber() const { return m_colorNumber; }
    void SetColorNumber(int number) { m_colorNumber = number; }

    // Uninitialised.
    template <typename Sample>
    TColorPlanes<Sample> AllocateColor();
    template <typename Sample>
    TColorPlanes<Sample> GetColorPlanes() {
        return SplitChannels(std::get<TPlane<Sample>>(m_color).View());
    }
    template <typename Sample>
    TColorPlanes<const Sample> GetColorPlanes() const {
        return SplitChannels(std::get<TPlane<Sample>>(m_color).View());
    }

    // The masks run from 0 (out) to 255 (in). Each is empty when absent; Allocate leaves it uninitialised.
    TPlaneView<const std::uint8_t> GetSelectionMask() const { return m_selection.View(); }
    TPlaneView<std::uint8_t> AllocateSelectionMask() { return Allocate(m_selection); }

    // The layer's transparency as it was read.
    TPlaneView<const std::uint8_t> GetTransparency() const { return m_transparency.View(); }
    TPlaneView<std::uint8_t> AllocateTransparency() { return Allocate(m_transparency); }

    // Loading makes no skin mask. The filter leaves one only where it is to become the layer's transparency.
    TPlaneView<const std::uint8_t> GetSkinMask() const { return m_skinMask.View(); }
    TPlaneView<std::uint8_t> AllocateSkinMask() { return Allocate(m_skinMask); }

    // ---- What the screen shows of the tile
    //
    // A bitmap is made from the colour planes, takes their number and their place: the planes are freed. The
    // tile holds up to three: its bitmap, which the screen shows; its next bitmap, a result made ready ahead
    // of the paint that shows it; and a spare one, an earlier bitmap kept to draw over.

    // Null when none is cached. The host's thread may use it while a job runs.
    CTileBitmap* GetBitmap() const { return m_bitmap.get(); }
    bool HasBitmap() const { return m_bitmap != nullptr; }
    // The planes, drawn into the bitmap, which the screen shows from now on.
    void KeepAsBitmap(std::unique_ptr<CTileBitmap> bitmap) noexcept {
        m_bitmap = TakeColorInto(std::move(bitmap));
    }
    std::unique_ptr<CTileBitmap> TakeBitmap() { return std::move(m_bitmap); }
    // Every bitmap.
    void DropBitmap() noexcept {
        m_bitmap.reset();
        m_nextBitmap.reset();
        m_spareBitmap.reset();
    }

    const CTileBitmap* GetNextBitmap() const { return m_nextBitmap.get(); }
    bool HasNextBitmap() const { return m_nextBitmap != nullptr; }
    // The planes, drawn into the bitmap, which waits to be shown while the screen shows the bitmap of before.
    void KeepAsNextBitmap(std::unique_ptr<CTileBitmap> bitmap) noexcept {
        m_nextBitmap = TakeColorInto(std::move(bitmap));
    }
    // The next bitmap is shown, and the one that it replaces is kept to draw over.
    void ShowNextBitmap() noexcept {
        if (!m_nextBitmap) return;
        m_spareBitmap = std::exchange(m_bitmap, std::move(m_nextBitmap));
    }
    // Its result is no longer wanted, but it may be drawn over.
    void DiscardNextBitmap() noexcept {
        if (m_nextBitmap) m_spareBitmap = std::move(m_nextBitmap);
    }
    // A bitmap to draw over; or null.
    std::unique_ptr<CTileBitmap> TakeSpareBitmap() { return std::move(m_spareBitmap); }

private:
    template <typename Sample>
    TColorPlanes<Sample> SplitChannels(TPlaneView<Sample> block) const {
        const auto channel = [&](int index) {
            return block.Crop(Rect::At({0, index * m_padded.Height()}, m_padded.GetSize()));
        };
        return {channel(0), channel(1), channel(2)};
    }

    std::unique_ptr<CTileBitmap> TakeColorInto(std::unique_ptr<CTileBitmap> bitmap) noexcept {
        if (bitmap) bitmap->m_number = m_colorNumber;
        FreeColor();
        return bitmap;
    }

    TPlaneView<std::uint8_t> Allocate(TPlane<std::uint8_t>& mask) const {
        mask = TPlane<std::uint8_t>(m_padded.GetSize());
        return mask.View();
    }

    const CImage* m_owner;
    int m_index;
    Rect m_core;
    Rect m_padded;

    ColorBlock m_color;
    int m_colorNumber = 0;
    Size m_roomToKeep;  // for the tiles that inherit the block
    TPlane<std::uint8_t> m_selection;
    TPlane<std::uint8_t> m_transparency;
    TPlane<std::uint8_t> m_skinMask;
    std::unique_ptr<CTileBitmap> m_bitmap;
    std::unique_ptr<CTileBitmap> m_nextBitmap;
    std::unique_ptr<CTileBitmap> m_spareBitmap;
};

}  // namespace vx
