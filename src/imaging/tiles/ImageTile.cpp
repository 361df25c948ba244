#include "imaging/tiles/ImageTile.h"

#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"

namespace vx {

bool CImageTile::Load() {
    Unload();
    // The planes are gathered aside, so that a read that fails or throws half-way leaves none behind.
    CImageTile loaded(*m_owner, m_index, m_core, m_padded);
    if (!m_owner->GetDataProvider().LoadTile(loaded)) return false;

    m_color = std::move(loaded.m_color);
    m_selection = std::move(loaded.m_selection);
    m_transparency = std::move(loaded.m_transparency);
    return true;
}

void CImageTile::Unload() {
    FreeColor();
    m_selection = {};
    m_transparency = {};
    m_skinMask = {};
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
