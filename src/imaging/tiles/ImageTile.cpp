#include "imaging/tiles/ImageTile.h"

#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"

namespace vx {

bool CImageTile::Load() {
    return LoadThrough(CImageTile(*m_owner, m_index, m_core, m_padded));
}

bool CImageTile::LoadInto(ColorBlock spare) {
    CImageTile aside(*m_owner, m_index, m_core, m_padded);
    aside.m_color = std::move(spare);
    aside.m_roomToKeep = m_owner->GetMaxTileSize();
    return LoadThrough(std::move(aside));
}

// The planes are gathered aside, so that a read that fails or throws half-way leaves none behind.
bool CImageTile::LoadThrough(CImageTile aside) {
    Unload();
    if (!m_owner->GetDataProvider().LoadTile(aside)) return false;

    m_color = std::move(aside.m_color);
    m_selection = std::move(aside.m_selection);
    m_transparency = std::move(aside.m_transparency);
    return true;
}

CImageTile::ColorBlock CImageTile::Unload() {
    m_selection = {};
    m_transparency = {};
    m_skinMask = {};
    return std::exchange(m_color, {});
}

void CImageTile::CopyPlanesFrom(const CImageTile& other) {
    assert(other.m_padded == m_padded && other.HasColor());
    if (other.IsSixteenBit())
        m_color = std::get<TPlane<std::uint16_t>>(other.m_color).Clone();
    else
        m_color = std::get<TPlane<std::uint8_t>>(other.m_color).Clone();
    m_selection = other.m_selection.Clone();
    m_transparency = other.m_transparency.Clone();
}

}  // namespace vx
