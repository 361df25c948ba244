/*
 * Fills and clears a tile's planes, either from the owner's provider or from another tile with the
 * same padded rectangle. Colour blocks circulate through the owner's spare store, so memory that
 * one tile gives up can serve the next. The bitmaps are not touched here.
 */
#include "imaging/tiles/ImageTile.h"

#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"

namespace vx {

bool CImageTile::Load() {
    // Goes first, so that the old colour block is among the spares when the provider allocates,
    // and the colour number is back at 0.
    Unload();
    // The planes are gathered aside, so that a read that fails or throws half-way leaves none behind.
    CImageTile loaded(*m_owner, m_index, m_core, m_padded);
    loaded.m_roomToKeep = m_owner->GetMaxTileSize();
    if (!m_owner->GetDataProvider().LoadTile(loaded)) return false;

    m_color = std::move(loaded.m_color);
    m_selection = std::move(loaded.m_selection);
    m_transparency = std::move(loaded.m_transparency);
    return true;
}

void CImageTile::Unload() noexcept {
    FreeColor();
    m_selection = {};
    m_transparency = {};
    m_skinMask = {};
}

void CImageTile::FreeColor() noexcept {
    m_owner->GetSpareColors().Give(std::exchange(m_color, {}));
    m_colorNumber = 0;
}

template <typename Sample>
TColorPlanes<Sample> CImageTile::AllocateColor() {
    TPlane<Sample> block = m_owner->GetSpareColors().Take<Sample>();
    // The first pass grows the block to the room wanted and the second sets the real size; Reshape
    // keeps memory that is large enough, so the block can later serve bigger tiles too.
    for (const Size size : {m_roomToKeep, m_padded.GetSize()}) block.Reshape({size.width, 3 * size.height});
    m_color = std::move(block);
    return GetColorPlanes<Sample>();
}

template TColorPlanes<std::uint8_t> CImageTile::AllocateColor();
template TColorPlanes<std::uint16_t> CImageTile::AllocateColor();

void CImageTile::CopyPlanesFrom(const CImageTile& other) {
    assert(other.m_padded == m_padded && other.HasColor());
    const auto copy = [](const auto& to, const auto& from) {
        for (std::size_t channel = 0; channel < to.size(); ++channel) to[channel].CopyFrom(from[channel]);
    };
    if (other.IsSixteenBit())
        copy(AllocateColor<std::uint16_t>(), other.GetColorPlanes<std::uint16_t>());
    else
        copy(AllocateColor<std::uint8_t>(), other.GetColorPlanes<std::uint8_t>());
    m_selection = other.m_selection.Clone();
    m_transparency = other.m_transparency.Clone();
}

}  // namespace vx
