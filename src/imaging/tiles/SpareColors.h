#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <variant>

#include "imaging/tiles/Plane.h"

namespace vx {

// The three colour planes of a tile, one below the other; or none.
using ColorBlock = std::variant<std::monostate, TPlane<std::uint8_t>, TPlane<std::uint16_t>>;

// The blocks that an image's tiles are done with, for those that are loaded next: memory fresh from the
// system costs more than reading a tile does.
class CSpareColors {
public:
    // Frees the block when there are enough already.
    void Give(ColorBlock block) noexcept {
        if (!std::holds_alternative<std::monostate>(block) && m_count < m_blocks.size())
            m_blocks[m_count++] = std::move(block);
    }

    // An empty plane when there is none.
    template <typename Sample>
    TPlane<Sample> Take() noexcept {
        TPlane<Sample>* plane = m_count > 0 ? std::get_if<TPlane<Sample>>(&m_blocks[--m_count]) : nullptr;
        return plane ? std::move(*plane) : TPlane<Sample>();
    }

private:
    std::array<ColorBlock, 8> m_blocks;  // one for each thread
    std::size_t m_count = 0;
};

}  // namespace vx
