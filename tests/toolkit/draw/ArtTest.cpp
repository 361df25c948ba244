#include <gtest/gtest.h>

#include "toolkit/draw/Canvas.h"
#include "toolkit/draw/Cursor.h"

namespace vx {
namespace {

using enum ThemeBitmap;

constexpr Size kToggleFace{22, 21};
constexpr Size kSpinFace{16, 19};

// Each picture, and the room that its control has for it.
constexpr struct {
    ThemeBitmap bitmap;
    Size room;
} kBitmaps[] = {
    {ProductLogo, {130, 20}},
    {AboutArtwork, {150, 30}},
    {Bracketing, {42, 42}},
    {Warning, {18, 18}},
    {ScrollRight, kSpinFace},
    {ScrollRightDisabled, kSpinFace},
    {ScrollLeft, kSpinFace},
    {ScrollLeftDisabled, kSpinFace},
    {Undo, kSpinFace},
    {UndoDisabled, kSpinFace},
    {Redo, kSpinFace},
    {RedoDisabled, kSpinFace},
    {FullWindow, kToggleFace},
    {FullWindowDisabled, kToggleFace},
    {SplitHorizontally, kToggleFace},
    {SplitHorizontallyDisabled, kToggleFace},
    {SplitVertically, kToggleFace},
    {SplitVerticallyDisabled, kToggleFace},
    {PickColor, kToggleFace},
    {PickColorDisabled, kToggleFace},
    {ExpandColor, kToggleFace},
    {ExpandColorDisabled, kToggleFace},
};

TEST(Art, EveryBitmapFitsItsControlAndStandsOutInBothThemes) {
    for (const ColorTheme theme : {ColorTheme::Black, ColorTheme::Silver}) {
        for (const auto& [bitmap, room] : kBitmaps) {
            SCOPED_TRACE(MapThemeBitmapId(bitmap, theme));
            const Rect box = Rect::At({4, 4}, room);
            CCanvas canvas(box.Inflated(4, 4).GetSize(), {theme});
            canvas.Draw().DrawThemeBitmap(box, bitmap);
            const Rect ink = canvas.GetInkBounds();
            ASSERT_FALSE(ink.IsEmpty());
            EXPECT_EQ(Union(ink, box), box);

            const Color background = canvas.Draw().GetGroupBackgroundColor();
            canvas.Draw().FillRect(box, background);
            canvas.Draw().DrawThemeBitmap(box, bitmap);
            int contrast = 0;
            for (int y = ink.top; y < ink.bottom; ++y)
                for (int x = ink.left; x < ink.right; ++x)
                    contrast = std::max(contrast, std::abs(RedOf(canvas.At(x, y)) - RedOf(background)));
            EXPECT_GE(contrast, 50);
        }
    }
}

TEST(Art, ClearPixelsLeaveTheBackground) {
    CCanvas canvas({18, 16});
    canvas.Draw().DrawThemeBitmap(canvas.GetRect(), None);
    EXPECT_TRUE(canvas.GetInkBounds().IsEmpty());
    canvas.Draw().DrawThemeBitmap(canvas.GetRect(), Warning);
    EXPECT_EQ(canvas.At(1, 1), CCanvas::kBlank);
    EXPECT_NE(canvas.At(1, 15), CCanvas::kBlank);
}

TEST(Art, EveryCursorLoadsWithItsHotSpotOnThePicture) {
    for (const CursorId id :
         {CursorId::Point, CursorId::Hand, CursorId::Grab, CursorId::ZoomIn, CursorId::ZoomOut,
          CursorId::SizeWE, CursorId::SizeNS, CursorId::Sample, CursorId::SampleAlt}) {
        SCOPED_TRACE(static_cast<int>(id));
        SetCursor(nullptr);
        SetMouseCursor(id);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(GetCursor(), &info));
        const UniqueBitmap mask(info.hbmMask), color(info.hbmColor);

        CCanvas canvas({32, 32});
        DrawIconEx(canvas.Draw().GetDC(), 0, 0, GetCursor(), 0, 0, 0, nullptr, DI_NORMAL);
        EXPECT_NE(canvas.At(info.xHotspot, info.yHotspot), CCanvas::kBlank);
        EXPECT_EQ(canvas.At(31, 31), CCanvas::kBlank);
    }
    SetMouseCursor(CursorId::Arrow);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace
}  // namespace vx
