#pragma once

#include "toolkit/draw/WinControlDC.h"

namespace vx {

// A bitmap in memory with a drawing context on it.
class CCanvas {
public:
    // No theme draws in this colour.
    static constexpr Color kBlank = RgbColor(1, 120, 2);

    explicit CCanvas(Size size, const ThemeSettings& settings = {})
        : m_size(size), m_device(CreateCompatibleDC(nullptr)), m_draw(m_device.get(), settings, size) {
        m_bitmap = m_draw.CreateDibSection24(size);
        SelectObject(m_device.get(), m_bitmap.get());
        m_draw.FillRect(GetRect(), kBlank);
    }

    WinControlDC& Draw() { return m_draw; }
    Rect GetRect() const { return Rect::At({}, m_size); }
    Color At(int x, int y) const { return GetPixel(m_device.get(), x, y); }

    // The smallest rectangle around all that is not blank; all zero when there is nothing.
    Rect GetInkBounds() const {
        Rect bounds;
        for (int y = 0; y < m_size.height; ++y) {
            for (int x = 0; x < m_size.width; ++x) {
                if (At(x, y) == kBlank) continue;
                const Rect pixel = Rect::At({x, y}, {1, 1});
                bounds = bounds.IsEmpty() ? pixel : Union(bounds, pixel);
            }
        }
        return bounds;
    }

private:
    Size m_size;
    UniqueBitmap m_bitmap;
    UniqueMemoryDc m_device;
    WinControlDC m_draw;
};

}  // namespace vx
