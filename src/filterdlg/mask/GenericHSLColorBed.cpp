/*
 * Fills an 8-bit image pixel by pixel with the colours that the derived class's GetColorAt
 * returns, then has the provider draw it at the field's corner.
 */
#include "filterdlg/mask/GenericHSLColorBed.h"

#include <algorithm>
#include <cstdint>

#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"

namespace vx {

void CGenericHSLColorBed::Render(ControlDraw& dc, const Rect& field) const {
    if (field.IsEmpty()) return;
    const Size size = field.GetSize();
    // The longer side as tile size makes the image fit in one tile, which front() relies on: a
    // field of 178 x 88 gives a tile size of 178.
    CImage image(m_provider,
                 {.size = size, .tileSize = std::max(size.width, size.height), .eightBitOnly = true});
    CImageTile& tile = image.GetTiles().front();

    const auto [red, green, blue] = tile.AllocateColor<std::uint8_t>();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Rgb color = ToRgb(GetColorAt(size, {x, y}));
            red.At(x, y) = static_cast<std::uint8_t>(color.red >> 8);
            green.At(x, y) = static_cast<std::uint8_t>(color.green >> 8);
            blue.At(x, y) = static_cast<std::uint8_t>(color.blue >> 8);
        }
    }
    m_provider.DrawTile(dc, tile, {static_cast<float>(field.left), static_cast<float>(field.top)}, true);
}

}  // namespace vx
