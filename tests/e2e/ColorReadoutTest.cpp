// The readout of the colour under the pointer, as the screen shows it.

#include <algorithm>
#include <cstdint>

#include "e2e/WindowTest.h"
#include "platform/UniqueHandle.h"

namespace vx::test {
namespace {

using ColorReadout = CWindowTest;

// Bands of white, of the two colours whose hues read widest (three digits with two before the point, and two,
// padded to three places, with three) and of a colour that is no skin colour.
constexpr int kBands[][3] = {{255, 255, 255}, {255, 253, 0}, {255, 200, 201}, {0, 200, 0}};
constexpr int kBandWidth = 200;

devhost::Document MakeBands() {
    const int count = static_cast<int>(std::size(kBands));
    auto picture = devhost::Document::Blank(devhost::ColorModel::Rgb, {count * kBandWidth, 100}, 8);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < count * kBandWidth; ++x)
            for (int i = 0; i < 3; ++i) picture.colors[i].Set(x, y, kBands[x / kBandWidth][i]);
    return picture;
}

// The font that the label's window was given when it was made, and that the label draws with. The control
// leaves the message to the system's default handling, so its window class is asked.
HFONT GetLabelFont(HWND label) {
    const auto native = reinterpret_cast<WNDPROC>(GetClassLongPtrW(label, GCLP_WNDPROC));
    return reinterpret_cast<HFONT>(CallWindowProcW(native, label, WM_GETFONT, 0, 0));
}

RECT GetScreenRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// What a label's text needs in the font that its window holds, and how much of the label the windows around
// it leave visible, on the screen.
struct LabelRoom {
    RECT label;
    RECT visible;
    SIZE text;
};

LabelRoom MeasureLabel(CWindowDriver& user, HWND label) {
    const std::wstring text = user.GetText(label);
    return user.OnWindowThread([&] {
        LabelRoom room{.label = GetScreenRect(label)};
        room.visible = room.label;
        for (HWND outer = GetParent(label); outer; outer = GetParent(outer)) {
            const RECT around = GetScreenRect(outer);
            IntersectRect(&room.visible, &room.visible, &around);
        }
        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ previous = SelectObject(dc, GetLabelFont(label));
        RECT bounds{};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
                  DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        room.text = {bounds.right, bounds.bottom};
        SelectObject(dc, previous);
        DeleteDC(dc);
        return room;
    });
}

// The rightmost column of the screen where the visible part of the label shows anything other than the
// label's background: its text, which is drawn from its left edge.
int FindRightmostInk(CWindowDriver& user, HWND label, const LabelRoom& room) {
    return user.OnWindowThread([&] {
        RedrawWindow(GetAncestor(label, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const int width = room.visible.right - room.label.left;
        const int height = room.label.bottom - room.label.top;
        const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32}};
        void* bits = nullptr;
        const UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        const HDC screen = GetDC(nullptr);
        const HDC memory = CreateCompatibleDC(screen);
        const HGDIOBJ previous = SelectObject(memory, bitmap.get());
        BitBlt(memory, 0, 0, width, height, screen, room.label.left, room.label.top, SRCCOPY);
        GdiFlush();
        SelectObject(memory, previous);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);

        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        int rightmost = static_cast<int>(room.label.left) - 1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[y * width + x] != pixels[0])
                    rightmost = std::max<int>(rightmost, room.label.left + x);
        return rightmost;
    });
}

// Every glyph of the label's text lies inside the part of the label that shows, and the screen shows it.
void ExpectWhollyShown(CWindowDriver& user, HWND label) {
    const std::wstring text = user.GetText(label);
    SCOPED_TRACE(testing::Message() << "the label \"" << testing::PrintToString(text) << "\"");
    const LabelRoom room = MeasureLabel(user, label);
    EXPECT_EQ(room.visible.left, room.label.left);
    EXPECT_EQ(room.visible.top, room.label.top);
    EXPECT_EQ(room.visible.bottom, room.label.bottom);
    EXPECT_LE(room.text.cy, room.label.bottom - room.label.top);
    EXPECT_LE(room.label.left + room.text.cx, room.visible.right)
        << "the text is " << room.text.cx << " wide, the label shows "
        << room.visible.right - room.label.left;
    const int ink = FindRightmostInk(user, label, room);
    EXPECT_LT(ink, room.visible.right - 1) << "the text runs into the edge";
    // Glyphs end a little short of their advance, never more than a few pixels.
    EXPECT_GE(ink, room.label.left + room.text.cx - 4) << "the screen shows less than the whole text";
}

TEST_F(ColorReadout, EveryDigitOfTheWidestValuesShowsInBothThemes) {
    devhost::Document picture = MakeBands();
    for (const ColorTheme theme : {ColorTheme::Black, ColorTheme::Silver}) {
        SCOPED_TRACE(theme == ColorTheme::Black ? "Black" : "Silver");
        StorePreference(pref::kTheme, static_cast<int>(theme));
        RunWindow(picture, [theme](MainWindow main) {
            const HWND view = main.GetView();
            const Size size = CWindowDriver::GetSize(view);
            const auto pointAt = [&](int band) {
                return Point{size.width * (2 * band + 1) / (2 * static_cast<int>(std::size(kBands))),
                             size.height / 2};
            };
            EXPECT_EQ(GetGValue(main.user.GetPixel(main.window, {1, 1})) > 128, theme == ColorTheme::Silver);
            main.Click(L"Pick Mask Color");

            main.user.MoveTo(view, pointAt(0));
            for (int i = 0; i < 3; ++i) ExpectWhollyShown(main.user, main.Find(L"255", i));
            for (const wchar_t* caption : {L"H:", L"S:", L"L:", L"R:", L"G:", L"B:"})
                ExpectWhollyShown(main.user, main.Find(caption));

            main.user.MoveTo(view, pointAt(1));
            ExpectWhollyShown(main.user, main.Find(L"200 (59.3º)"));
            main.user.MoveTo(view, pointAt(2));
            ExpectWhollyShown(main.user, main.Find(L"56 (360.0º)"));
            main.user.MoveTo(view, pointAt(3));
            ExpectWhollyShown(main.user, main.Find(L"Not a skin color"));
            main.PressCancel();
        });
    }
}

}  // namespace
}  // namespace vx::test
