/*
 * Draws part of an 8-bit RGB pixel map on a Windows device context. The request is validated
 * first, then each row is gathered into a 32-bit buffer, blended with a chequerboard where a mask
 * asks for it, and the finished buffer goes to GDI in one call.
 */
#include "devhost/DisplayPixels.h"

#include <span>
#include <vector>

#include "platform/Win32.h"

namespace devhost {
namespace {

Rect ToRect(const abi::Rect32& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Squares of 8 pixels: (0, 0) gives 255, (8, 0) gives 204 and (8, 8) gives 255 again.
int Chequerboard(int x, int y) {
    return (x / 8 + y / 8) % 2 == 0 ? 255 : 204;
}

// 0x00RRGGBB; `start` counts from the corner of the map's bounds.
void ComposeRow(const abi::PixelMap& map, Point start, std::span<std::uint32_t> row) {
    const auto at = [&](const void* base, std::ptrdiff_t rowBytes, std::ptrdiff_t columnBytes) {
        return static_cast<const std::uint8_t*>(base) + start.y * rowBytes + start.x * columnBytes;
    };
    // Separate steps for pixel and plane serve both layouts: interleaved RGB has steps of 3 and 1,
    // planar RGB has 1 and the size of a plane.
    const std::ptrdiff_t step = map.colBytes;
    const std::ptrdiff_t plane = map.planeBytes;
    const std::uint8_t* samples = at(map.baseAddr, map.rowBytes, step);
    for (std::uint32_t& pixel : row) {
        pixel = samples[0] << 16 | samples[plane] << 8 | samples[2 * plane];
        samples += step;
    }
    if (!map.masks) return;

    const std::uint8_t* opacities = at(map.masks->maskData, map.masks->rowBytes, map.masks->colBytes);
    for (int x = 0; x < std::ssize(row); ++x) {
        const int opacity = opacities[x * map.masks->colBytes];
        if (opacity == 255) continue;
        // The phase shifts the pattern, so that pieces drawn separately can continue one
        // chequerboard.
        const int behind = Chequerboard(start.x + x + map.maskPhaseCol, start.y + map.maskPhaseRow);
        const auto blend = [&](int shift) {
            // Adding 127 rounds to nearest: colour 0 at opacity 128 over 255 gives (255 * 127 +
            // 127) / 255 = 127.
            return ((row[x] >> shift & 0xFF) * opacity + behind * (255 - opacity) + 127) / 255 << shift;
        };
        row[x] = blend(16) | blend(8) | blend(0);
    }
}

}  // namespace

abi::OSErr DisplayPixels(const abi::PixelMap* map, const abi::Rect32* source, std::int32_t row,
                         std::int32_t column, void* dc) {
    const Rect bounds = ToRect(map->bounds);
    const Rect area = ToRect(*source);
    if (map->version != abi::kPixelMapVersion || map->imageMode != static_cast<int>(abi::ImageMode::Rgb) ||
        !map->baseAddr || !dc || Intersection(area, bounds) != area)
        return abi::kParameterError;
    // Checked after the validation, so a malformed map is refused even for an empty area, and
    // before drawing, where zero lines would count as a write error.
    if (area.IsEmpty()) return abi::kNoError;

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.Width()) * area.Height());
    // baseAddr belongs to the corner of the bounds: with bounds from (10, 20) and an area from
    // (12, 25), the first row starts at (2, 5).
    for (int y = 0; y < area.Height(); ++y)
        ComposeRow(*map, area.TopLeft() - bounds.TopLeft() + Point{0, y},
                   std::span(pixels).subspan(static_cast<std::size_t>(y) * area.Width(), area.Width()));

    // The negative height makes the bitmap top-down, matching the buffer. Rows of 32-bit pixels
    // need no padding.
    const BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = area.Width(),
                                        .biHeight = -area.Height(),
                                        .biPlanes = 1,
                                        .biBitCount = 32}};
    const int drawn = SetDIBitsToDevice(static_cast<HDC>(dc), column, row, area.Width(), area.Height(), 0, 0,
                                        0, area.Height(), pixels.data(), &info, DIB_RGB_COLORS);
    return drawn > 0 ? abi::kNoError : abi::kWriteError;
}

}  // namespace devhost
