/*
 * Implements the drawing primitives on a GDI device context, using GDI+ for smooth figures when it
 * is available. Drawing calls ask GetDC for their context, so BeginBuffer and BeginBitmapTarget
 * redirect them by setting a member. A bitmap target takes precedence over the buffer, and the
 * buffer over the device. EndBuffer and EndBitmapTarget copy the result one step back. Fonts and
 * GDI+ come from the shared resources, with plain GDI as the fallback.
 */
#include "toolkit/draw/WinControlDC.h"

#include <cassert>
#include <vector>

#include "platform/Module.h"
#include "toolkit/draw/DrawResources.h"
#include "toolkit/draw/GdiPlus.h"
#include "toolkit/draw/SelectedObject.h"

namespace vx {
namespace {

// Selects the context's own pen and brush in one colour; they need no memory, so this cannot fail.
class CInk {
public:
    // Selecting comes first and colouring second, but both act on the context, so the order is
    // free. The destructors of the members put the previous pen and brush back; the two colours
    // stay set, which is why each user sets its own first.
    CInk(HDC dc, Color color) : m_pen(dc, GetStockObject(DC_PEN)), m_brush(dc, GetStockObject(DC_BRUSH)) {
        SetDCPenColor(dc, color);
        SetDCBrushColor(dc, color);
    }

private:
    CSelectedObject m_pen;
    CSelectedObject m_brush;
};

std::vector<POINT> ToPOINTs(std::span<const Point> points) {
    std::vector<POINT> result(points.size());
    std::ranges::transform(points, result.begin(), ToPOINT);
    return result;
}

TRIVERTEX MakeVertex(int x, int y, Color color) {
    const auto widen = [](int channel) { return static_cast<COLOR16>(channel << 8); };
    // Vertex channels have 16 bits and take the 8-bit value in the upper byte: 255 becomes 65280.
    return {x, y, widen(RedOf(color)), widen(GreenOf(color)), widen(BlueOf(color)), widen(255)};
}

// Null when `bitmap` cannot be selected or GDI has no memory.
UniqueMemoryDc MakeMemoryDc(HDC like, HBITMAP bitmap) {
    // The bitmap stays selected for the life of the context, so its owner must release the context
    // before the bitmap.
    UniqueMemoryDc dc(CreateCompatibleDC(like));
    if (dc && !SelectObject(dc.get(), bitmap)) dc.reset();
    return dc;
}

// GdiAlphaBlend expects colours already multiplied by their alpha. A channel of 200 at alpha 128
// becomes 200 * 128 >> 8 = 100. A second pass over the same pixels would darken them again.
void Premultiply(std::span<RGBQUAD> pixels) {
    for (RGBQUAD& pixel : pixels) {
        for (BYTE* channel : {&pixel.rgbRed, &pixel.rgbGreen, &pixel.rgbBlue})
            *channel = static_cast<BYTE>(*channel * pixel.rgbReserved >> 8);
    }
}

// Captions and the names of presets have no mnemonics: an ampersand is just a character.
constexpr UINT kPlainText = DT_NOPREFIX;
// A word that is wider than the line, such as a path, is broken too.
constexpr UINT kWrappedText = DT_WORDBREAK | DT_EDITCONTROL;

UINT GetTextFormat(const TextStyle& style) {
    const UINT align = style.align == TextAlign::Left     ? DT_LEFT
                       : style.align == TextAlign::Center ? DT_CENTER
                                                          : DT_RIGHT;
    // DT_VCENTER works only together with DT_SINGLELINE, so wrapped text starts at the top.
    return kPlainText | align | (style.wrap ? kWrappedText : DT_SINGLELINE | DT_VCENTER);
}

}  // namespace

WinControlDC::WinControlDC(HDC dc, const ThemeSettings& settings, Size area)
    : ControlDraw(settings), m_device(dc), m_area(area) {}

HDC WinControlDC::GetDC() const {
    // The order matters: a bitmap target may be opened while buffering, and drawing must then
    // reach the bitmap and not the buffer.
    if (m_targetDc) return m_targetDc.get();
    return m_bufferDc ? m_bufferDc.get() : m_device;
}

void WinControlDC::DrawLine(Point from, Point to, Color color) {
    const HDC dc = GetDC();
    const CInk ink(dc, color);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    // LineTo stops short of its end point, so that pixel is set separately. A line from (0, 0) to
    // (3, 0) gets pixels 0 to 2 from LineTo and pixel 3 here.
    SetPixelV(dc, to.x, to.y, color);
}

void WinControlDC::DrawPolyline(std::span<const Point> points, Color color) {
    const CInk ink(GetDC(), color);
    // The temporary vector lives until the end of the call, so its pointer stays valid for GDI.
    Polyline(GetDC(), ToPOINTs(points).data(), static_cast<int>(points.size()));
}

void WinControlDC::FillPolygon(std::span<const Point> points, Color color) {
    // The pen has the colour of the brush, so the outline belongs to the filled shape.
    const CInk ink(GetDC(), color);
    Polygon(GetDC(), ToPOINTs(points).data(), static_cast<int>(points.size()));
}

void WinControlDC::DrawFrame(const Rect& rect, Color color) {
    if (rect.IsEmpty()) return;
    const auto [left, top, right, bottom] = rect;
    // Right and bottom lie just outside the rectangle, hence the - 1. For a rectangle one pixel
    // high the top and bottom strips coincide.
    FillRect({left, top, right, top + 1}, color);
    FillRect({left, bottom - 1, right, bottom}, color);
    FillRect({left, top, left + 1, bottom}, color);
    FillRect({right - 1, top, right, bottom}, color);
}

void WinControlDC::FillRect(const Rect& rect, Color color) {
    if (rect.IsEmpty()) return;
    const RECT bounds = ToRECT(rect);
    SetDCBrushColor(GetDC(), color);
    ::FillRect(GetDC(), &bounds, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void WinControlDC::FillSmoothRect(const Rect& rect, Color color, int alpha) {
    const CGdiPlus* gdiPlus = GetGdiPlus();
    // The fallback ignores `alpha` and fills with the solid colour.
    if (!gdiPlus || !gdiPlus->FillRect(GetDC(), rect, color, alpha)) FillRect(rect, color);
}

void WinControlDC::FillGradient(const Rect& rect, Color first, Color second, GradientDirection direction) {
    if (rect.IsEmpty()) return;
    const bool vertical = direction == GradientDirection::TopToBottom;
    // A horizontal gradient runs from the left vertex to the right one, so RightToLeft puts
    // `second` on the left and `first` on the right. The vertical case keeps the given order.
    TRIVERTEX corners[] = {MakeVertex(rect.left, rect.top, vertical ? first : second),
                           MakeVertex(rect.right, rect.bottom, vertical ? second : first)};
    GRADIENT_RECT mesh{0, 1};
    GdiGradientFill(GetDC(), corners, 2, &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

void WinControlDC::DrawEllipse(const Rect& rect, Color color) {
    const CGdiPlus* gdiPlus = GetGdiPlus();
    if (gdiPlus && gdiPlus->DrawEllipse(GetDC(), rect, color)) return;
    const CInk ink(GetDC(), color);
    // Replaces the brush that CInk selected, so that only the outline is drawn. It is destroyed
    // before `ink`, which keeps the restoring in the right order.
    const CSelectedObject hollow(GetDC(), GetStockObject(NULL_BRUSH));
    Ellipse(GetDC(), rect.left, rect.top, rect.right, rect.bottom);
}

void WinControlDC::FillEllipse(const Rect& rect, Color color) {
    const CGdiPlus* gdiPlus = GetGdiPlus();
    if (gdiPlus && gdiPlus->FillEllipse(GetDC(), rect, color)) return;
    const CInk ink(GetDC(), color);
    Ellipse(GetDC(), rect.left, rect.top, rect.right, rect.bottom);
}

void WinControlDC::DrawThemeBitmap(const Rect& rect, ThemeBitmap bitmap) {
    // The picture is loaded afresh for each call, so Premultiply meets straight alpha every time.
    // LR_CREATEDIBSECTION is needed to get at the pixels through bmBits.
    const UniqueBitmap picture(static_cast<HBITMAP>(
        LoadImageW(GetModuleInstance(), MAKEINTRESOURCEW(MapThemeBitmapId(bitmap, GetTheme())), IMAGE_BITMAP,
                   0, 0, LR_CREATEDIBSECTION)));
    BITMAP info{};
    // The build makes every picture with 32 bits and straight alpha.
    if (!picture || !GetObjectW(picture.get(), sizeof info, &info) || info.bmBitsPixel != 32) return;
    const int width = info.bmWidth;
    const int height = info.bmHeight;
    // GDI may still have batched work on the bitmap; it must be finished before the pixels are
    // touched directly.
    GdiFlush();
    Premultiply({static_cast<RGBQUAD*>(info.bmBits), static_cast<std::size_t>(width) * height});

    // Declared after `picture`, so the context goes first and the bitmap is no longer selected
    // when it is deleted.
    const UniqueMemoryDc source = MakeMemoryDc(GetDC(), picture.get());
    if (!source) return;
    // Half of the spare room goes on each side: a picture 16 wide in a rectangle 30 wide starts 7
    // pixels in. A larger picture gives a negative offset and sticks out on both sides.
    GdiAlphaBlend(GetDC(), rect.left + (rect.Width() - width) / 2, rect.top + (rect.Height() - height) / 2,
                  width, height, source.get(), 0, 0, width, height, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

void WinControlDC::DrawText(std::wstring_view text, const Rect& rect, const TextStyle& style) {
    if (text.empty()) return;
    const HDC dc = GetDC();
    const CSelectedObject font(dc, GetStyleFont(style.font));
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColor = ::GetTextColor(dc);
    const auto draw = [&](const Rect& where, Color color) {
        RECT bounds = ToRECT(where);
        SetTextColor(dc, color);
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &bounds, GetTextFormat(style));
    };
    // The shadow goes first so that the text covers it where they overlap.
    if (style.shadow) draw(rect.Moved({1, 1}), *style.shadow);
    draw(rect, style.color);
    SetTextColor(dc, previousColor);
    SetBkMode(dc, previousMode);
}

Size WinControlDC::MeasureStyledText(std::wstring_view text, FontStyle font, std::optional<int> wrapWidth) {
    if (text.empty()) return {};
    const CSelectedObject selected(GetDC(), GetStyleFont(font));
    RECT bounds{0, 0, wrapWidth.value_or(0), 0};
    // DT_CALCRECT only adjusts `bounds` and draws nothing. Neither branch sets DT_SINGLELINE, so
    // line breaks in the text add height even without a wrap width.
    DrawTextW(GetDC(), text.data(), static_cast<int>(text.size()), &bounds,
              kPlainText | DT_CALCRECT | (wrapWidth ? kWrappedText : 0));
    return ToRect(bounds).GetSize();
}

// Without memory for the buffer, drawing goes straight to the device.
void WinControlDC::BeginBuffer() {
    const Rect area = Rect::At({}, m_area);
    // The depth is raised even when no buffer is made, because EndBuffer lowers it in every case.
    // Inner calls stop here and share the outermost buffer.
    if (m_bufferDepth++ > 0 || area.IsEmpty()) return;
    m_bufferBitmap.reset(CreateCompatibleBitmap(m_device, m_area.width, m_area.height));
    m_bufferDc = MakeMemoryDc(m_device, m_bufferBitmap.get());
    // What the control leaves unpainted shows its background, not what the memory held before.
    if (m_bufferDc && GetOwnerBackground()) FillRect(area, *GetOwnerBackground());
}

void WinControlDC::EndBuffer() {
    assert(m_bufferDepth > 0);
    if (--m_bufferDepth == 0) {
        // Copies before the buffer is released. The context is reset ahead of the bitmap, since a
        // selected bitmap cannot be deleted.
        if (m_bufferDc) BitBlt(m_device, 0, 0, m_area.width, m_area.height, m_bufferDc.get(), 0, 0, SRCCOPY);
        m_bufferDc.reset();
        m_bufferBitmap.reset();
    }
    // After the outermost end GetDC is the device again; after an inner one it is still the
    // buffer, if there is one.
    SelectClipRgn(GetDC(), nullptr);
}

void WinControlDC::SetClipRect(const Rect& rect) {
    // An empty or inverted rectangle becomes 0, 0, 0, 0, so nothing is drawn until the clipping
    // changes.
    const Rect clip = rect.IsEmpty() ? Rect{} : rect;
    // IntersectClipRect can only narrow the region. Lifting the old one first makes each call
    // replace the clipping.
    SelectClipRgn(GetDC(), nullptr);
    IntersectClipRect(GetDC(), clip.left, clip.top, clip.right, clip.bottom);
}

UniqueBitmap WinControlDC::CreateDibSection24(Size size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    // The pixel pointer is dropped here; the bitmap owns the memory. Rows are padded to four
    // bytes, so 5 pixels take 16 bytes and not 15.
    return UniqueBitmap(CreateDIBSection(GetDC(), &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
}

bool WinControlDC::BeginBitmapTarget(HBITMAP bitmap) {
    // On failure m_targetDc is null and GetDC keeps returning the buffer or the device.
    m_targetDc = MakeMemoryDc(m_device, bitmap);
    return m_targetDc != nullptr;
}

void WinControlDC::EndBitmapTarget(const Rect& source, const FloatRect& target) {
    // Taking the context out of the member first makes GetDC return the destination. The local
    // then releases the source on every way out, which leaves the caller's bitmap unselected.
    const UniqueMemoryDc from = std::move(m_targetDc);
    const HDC to = GetDC();
    const Rect rounded = target.Rounded();
    if (rounded.GetSize() == source.GetSize()) {
        BitBlt(to, static_cast<int>(target.left), static_cast<int>(target.top), source.Width(),
               source.Height(), from.get(), source.left, source.top, SRCCOPY);
        return;
    }

    // A reduction averages; an enlargement shows the pixels as they are.
    const int previousMode = GetStretchBltMode(to);
    // Shrinking in one direction is enough for averaging. Windows asks for the brush origin to be
    // set again after HALFTONE is chosen, or brushes may be misaligned.
    if (source.Width() > rounded.Width() || source.Height() > rounded.Height()) {
        SetStretchBltMode(to, HALFTONE);
        SetBrushOrgEx(to, 0, 0, nullptr);
    }
    StretchBlt(to, rounded.left, rounded.top, rounded.Width(), rounded.Height(), from.get(), source.left,
               source.top, source.Width(), source.Height(), SRCCOPY);
    SetStretchBltMode(to, previousMode);
}

}  // namespace vx
