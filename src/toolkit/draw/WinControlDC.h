#pragma once

#include "toolkit/draw/ControlDraw.h"

namespace vx {

// The drawing primitives on a Windows device context: GDI, and GDI+ for smooth figures while a
// CDrawResources exists. When GDI runs out of memory a figure is left out or drawn more plainly.
class WinControlDC final : public ControlDraw {
public:
    // Borrows `dc`. `area` is the size of the control that paints, which is what a buffer covers. For
    // measuring text the context alone will do.
    explicit WinControlDC(HDC dc, const ThemeSettings& settings = {}, Size area = {});

    void DrawLine(Point from, Point to, Color color) override;
    void DrawPolyline(std::span<const Point> points, Color color) override;
    void FillPolygon(std::span<const Point> points, Color color) override;
    void DrawFrame(const Rect& rect, Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void FillSmoothRect(const Rect& rect, Color color, int alpha) override;
    void FillGradient(const Rect& rect, Color first, Color second, GradientDirection direction) override;
    void DrawEllipse(const Rect& rect, Color color) override;
    void FillEllipse(const Rect& rect, Color color) override;
    void DrawThemeBitmap(const Rect& rect, ThemeBitmap bitmap) override;

    void DrawText(std::wstring_view text, const Rect& rect, const TextStyle& style) override;
    Size MeasureStyledText(std::wstring_view text, FontStyle font,
                           std::optional<int> wrapWidth = std::nullopt) override;

    void BeginBuffer() override;
    void EndBuffer() override;
    void SetClipRect(const Rect& rect) override;

    HDC GetDC() const override;
    UniqueBitmap CreateDibSection24(Size size) override;
    [[nodiscard]] bool BeginBitmapTarget(HBITMAP bitmap) override;
    void EndBitmapTarget(const Rect& source, const FloatRect& target) override;
    void CancelBitmapTarget() override { m_targetDc.reset(); }

private:
    HDC m_device;
    Size m_area;
    int m_bufferDepth = 0;
    UniqueBitmap m_bufferBitmap;
    UniqueMemoryDc m_bufferDc;  // dies before the bitmap that is selected into it
    UniqueMemoryDc m_targetDc;
};

}  // namespace vx
