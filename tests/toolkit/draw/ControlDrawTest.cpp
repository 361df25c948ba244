#include <gtest/gtest.h>

#include "toolkit/draw/Canvas.h"
#include "toolkit/draw/DrawResources.h"

namespace vx {
namespace {

constexpr Color kRed = RgbColor(255, 0, 0);
constexpr Color kBlue = RgbColor(0, 0, 255);
constexpr Color kBlank = CCanvas::kBlank;

TEST(Color, ShadesStopAtBlackAndWhite) {
    EXPECT_EQ(Darken(RgbColor(15, 16, 255)), RgbColor(0, 0, 209));
    EXPECT_EQ(Lighten(RgbColor(0, 215, 255)), RgbColor(14, 255, 255));
    EXPECT_EQ(Blend(kRed, kBlue, 1), kRed);
    EXPECT_EQ(Blend(kRed, kBlue, 0.25f), RgbColor(63, 0, 191));
}

TEST(ControlDraw, BrightnessDimsTextAndFieldsOfTheBlackThemeOnly) {
    const struct {
        ThemeSettings settings;
        int text, field;
    } cases[] = {
        {{ColorTheme::Black, 0}, 173, 191},
        {{ColorTheme::Black, 100}, 231, 255},
        {{ColorTheme::Silver, 0}, 0, 255},
    };
    for (const auto& c : cases) {
        const WinControlDC dc(nullptr, c.settings);
        EXPECT_EQ(dc.GetTextColor(), GrayColor(c.text));
        EXPECT_EQ(dc.GetFieldColor(), GrayColor(c.field));
    }
}

TEST(ControlDraw, BoxFrameIsInnerColorAtTheTopAndOuterColorAtTheBottom) {
    constexpr Color kOwner = GrayColor(33);
    const struct {
        bool enabled;
        BoxRelief relief;
        std::optional<Color> surroundings;
        int inner, outer;
    } cases[] = {
        {true, BoxRelief::Raised, std::nullopt, 16, 128},  {true, BoxRelief::Sunken, std::nullopt, 16, 71},
        {true, BoxRelief::Raised, GrayColor(80), 35, 104}, {true, BoxRelief::Sunken, GrayColor(80), 16, 56},
        {false, BoxRelief::Sunken, GrayColor(80), 32, 33},
    };
    for (const auto& c : cases) {
        CCanvas canvas({10, 10});
        canvas.Draw().SetOwnerBackground(kOwner);
        EXPECT_EQ(canvas.Draw().DrawBoxFrame({0, 0, 10, 10}, c.enabled, c.relief, c.surroundings),
                  (Rect{0, 0, 9, 9}));
        EXPECT_EQ(canvas.At(5, 0), GrayColor(c.inner));
        EXPECT_EQ(canvas.At(5, 9), GrayColor(c.outer));
        EXPECT_EQ(canvas.At(5, 5), kBlank);
    }
}

TEST(ControlDraw, ButtonFaceShowsTheState) {
    const struct {
        const char* what;
        ButtonKind kind;
        ButtonState state;
        int faceEdge;
    } cases[] = {
        {"at rest", ButtonKind::Framed, {}, 96},
        {"hot", ButtonKind::Framed, {.hot = true}, 122},
        {"focused", ButtonKind::Framed, {.focused = true}, 173},
        {"checked hides the focus", ButtonKind::Framed, {.checked = true, .focused = true}, 151},
        {"disabled and checked", ButtonKind::Framed, {.enabled = false, .hot = true, .checked = true}, 128},
        {"a pressed plain button is framed", ButtonKind::Plain, {.pressed = true}, 80},
    };
    for (const auto& c : cases) {
        CCanvas canvas({20, 20});
        canvas.Draw().DrawButtonFrame(canvas.GetRect(), c.state, GrayColor(0), c.kind);
        EXPECT_EQ(canvas.At(10, 17), GrayColor(c.faceEdge)) << c.what;
    }
}

TEST(WinControlDC, LineHasBothEndsAndGradientRunsFromTheRight) {
    CCanvas canvas({100, 10});
    canvas.Draw().DrawLine({2, 3}, {6, 3}, kRed);
    EXPECT_EQ(canvas.GetInkBounds(), (Rect{2, 3, 7, 4}));

    canvas.Draw().FillGradient(canvas.GetRect(), kRed, kBlue, GradientDirection::RightToLeft);
    EXPECT_GT(BlueOf(canvas.At(0, 5)), 245);
    EXPECT_GT(RedOf(canvas.At(99, 5)), 245);
}

TEST(WinControlDC, TranslucentFillTurnsOpaqueWithoutGdiPlus) {
    CCanvas canvas({4, 4});
    {
        const CDrawResources outer;
        { const CDrawResources inner; }
        canvas.Draw().FillSmoothRect(canvas.GetRect(), GrayColor(0), 128);
        EXPECT_NEAR(GreenOf(canvas.At(1, 1)), GreenOf(kBlank) / 2.0, 1);
    }
    canvas.Draw().FillSmoothRect(canvas.GetRect(), kRed, 128);
    EXPECT_EQ(canvas.At(1, 1), kRed);
}

TEST(WinControlDC, OnlyTheOutermostBufferShowsAndEveryEndLiftsTheClipping) {
    CCanvas canvas({10, 10});
    ControlDraw& dc = canvas.Draw();
    dc.SetOwnerBackground(GrayColor(80));
    {
        const CBufferScope outer(dc);
        {
            const CBufferScope inner(dc);
            dc.SetClipRect({0, 0, 5, 10});
            dc.FillRect({0, 0, 10, 5}, kRed);
        }
        dc.FillRect({0, 5, 10, 10}, kBlue);
        EXPECT_TRUE(canvas.GetInkBounds().IsEmpty());
    }
    EXPECT_EQ(canvas.At(4, 0), kRed);
    EXPECT_EQ(canvas.At(5, 0), GrayColor(80));
    EXPECT_EQ(canvas.At(9, 9), kBlue);
}

TEST(WinControlDC, BitmapTargetIsCopiedAtItsSizeOrStretchedToRoundedEdges) {
    const struct {
        int side;
        Rect expected;
    } cases[] = {{20, {10, 0, 30, 20}}, {40, {11, 0, 31, 20}}, {5, {11, 0, 31, 20}}};
    for (const auto& c : cases) {
        CCanvas canvas({40, 30});
        ControlDraw& dc = canvas.Draw();
        const Rect source{0, 0, c.side, c.side};
        const UniqueBitmap bitmap = dc.CreateDibSection24(source.GetSize());
        ASSERT_TRUE(dc.BeginBitmapTarget(bitmap.get()));
        dc.FillRect(source, kRed);
        EXPECT_TRUE(canvas.GetInkBounds().IsEmpty());
        dc.EndBitmapTarget(source, {10.5f, 0.4f, 30.5f, 20.4f});
        EXPECT_EQ(canvas.GetInkBounds(), c.expected) << c.side;
    }
    EXPECT_FALSE(CCanvas({1, 1}).Draw().BeginBitmapTarget(nullptr));
}

TEST(WinControlDC, TextHasAShadowKeepsAmpersandsAndWraps) {
    const CDrawResources resources;
    CCanvas plain({60, 20}), shadowed({60, 20});
    plain.Draw().DrawText(L"HH", plain.GetRect(), {.color = kRed, .align = TextAlign::Center});
    shadowed.Draw().DrawText(L"HH", plain.GetRect(),
                             {.color = kRed, .align = TextAlign::Center, .shadow = kBlue});
    const Rect ink = plain.GetInkBounds();
    EXPECT_NEAR(ink.Center().x, 30, 2);
    EXPECT_NEAR(ink.Center().y, 10, 2);
    EXPECT_EQ(shadowed.GetInkBounds(), Union(ink, ink.Moved({1, 1})));

    ControlDraw& dc = plain.Draw();
    const Size line = dc.MeasureStyledText(L"head & shoulders", FontStyle::Normal);
    EXPECT_GT(line.width, dc.MeasureStyledText(L"head  shoulders", FontStyle::Normal).width);
    EXPECT_GT(line.width, dc.MeasureStyledText(L"head & shoulders", FontStyle::Small).width);
    EXPECT_EQ(dc.MeasureStyledText(L"head & shoulders", FontStyle::Normal, line.width - 1).height,
              2 * line.height);
}

}  // namespace
}  // namespace vx
