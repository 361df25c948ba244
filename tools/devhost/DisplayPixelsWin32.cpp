#include "devhost/DisplayPixels.h"

#include "platform/Win32.h"

namespace devhost {
namespace {

Rect ToRect(const abi::Rect32& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

int Chequerboard(int x, int y) {
    return (x / 8 + y / 8) % 2 == 0 ? 255 : 204;
}

// 0x00RRGGBB; x and y count from the corner of the map's bounds.
std::uint32_t ComposePixel(const abi::PixelMap& map, int x, int y) {
    const auto at = [&](const void* base, std::ptrdiff_t rowBytes, std::ptrdiff_t columnBytes) {
        return static_cast<const std::uint8_t*>(base) + y * rowBytes + x * columnBytes;
    };
    const std::uint8_t* samples = at(map.baseAddr, map.rowBytes, map.colBytes);
    const int opacity = map.masks ? *at(map.masks->maskData, map.masks->rowBytes, map.masks->colBytes) : 255;
    std::uint32_t pixel = 0;
    for (std::ptrdiff_t plane = 0; plane < 3; ++plane) {
        int value = samples[plane * map.planeBytes];
        if (opacity < 255)
            value = (value * opacity +
                     Chequerboard(x + map.maskPhaseCol, y + map.maskPhaseRow) * (255 - opacity) + 127) /
                    255;
        pixel = pixel << 8 | value;
    }
    return pixel;
}

}  // namespace

abi::OSErr DisplayPixels(const abi::PixelMap* map, const abi::Rect32* source, std::int32_t row,
                         std::int32_t column, void* dc) {
    const Rect bounds = ToRect(map->bounds);
    const Rect area = ToRect(*source);
    if (map->version != abi::kPixelMapVersion || map->imageMode != static_cast<int>(abi::ImageMode::Rgb) ||
        !map->baseAddr || !dc || Intersection(area, bounds) != area)
        return abi::kParameterError;
    if (area.IsEmpty()) return abi::kNoError;

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.Width()) * area.Height());
    auto out = pixels.begin();
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            *out++ = ComposePixel(*map, x - bounds.left, y - bounds.top);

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
