/*
 * Drives a real preview dialog inside a simulated host and judges it by the pixels on the screen.
 * Drive builds the document, opens the dialog and runs a test's script as the user, once the first
 * filtered picture is up. The filter stamps the threshold into the red of the tiles, so one red
 * value tells which parameters a pixel was made with, or that it is unfiltered. Scripts change
 * values or view state on the window's thread, then wait for an even red or compare offsets, zoom
 * and mask colours with numbers worked out from the layout.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "devhost/DisplayPixels.h"
#include "filterdlg/preview/ImageNavigator.h"
#include "filterdlg/preview/ImageVXView.h"
#include "filterdlg/preview/ImageViewZoom.h"
#include "filterdlg/preview/StampingFilter.h"
#include "host/ImagePSDataProvider.h"
#include "support/Hosted.h"
#include "support/Sleep.h"
#include "support/TestForm.h"
#include "toolkit/draw/SelectedObject.h"
#include "toolkit/draw/WinControlDC.h"

namespace vx::test {
namespace {

constexpr int kUnfiltered = 201;  // the red of the whole picture
constexpr int kFiltered = 20;     // the default threshold, which the filter stamps
// The three colours share their red, so an unfiltered picture is an even 201 wherever it is
// scrolled. Green and blue differ, which lets a test tell where in the picture a pixel lies.
constexpr Color kLeftColor = RgbColor(kUnfiltered, 143, 120);
constexpr Color kRightColor = RgbColor(kUnfiltered, 180, 60);
constexpr Color kTopColor = RgbColor(kUnfiltered, 230, 255);  // no skin colour

// 1600 x 1400: a band of 100 rows along the top, and below it two colours that meet at x = 200.
devhost::Document MakeDocument() {
    const Size size{1600, 1400};
    devhost::Document document = devhost::Document::Blank(devhost::ColorModel::Rgb, size, 8);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Color color = y < 100 ? kTopColor : x < 200 ? kLeftColor : kRightColor;
            // The shift binds tighter than the mask, and red is in the lowest byte: for
            // kLeftColor, 0x788FC9, plane 0 gets 0xC9 = 201, plane 1 gets 0x8F = 143 and plane 2
            // gets 0x78 = 120.
            for (int i = 0; i < 3; ++i) document.colors[i].Set(x, y, color >> 8 * i & 0xFF);
        }
    }
    return document;
}

// A view whose image area is 400 x 300, at 100 % and scrolled to the top left, with its two companions.
class CPreviewDialog : public CGenericDialog, private CPickListener {
public:
    // Source and filter are kept by reference and must outlive the dialog.
    CPreviewDialog(CPreferences& preferences, CImageDataProvider& source, CImageFilter& filter)
        : CGenericDialog(preferences), m_source(source), m_filter(filter) {}

    // Hands the view the whole set of values with the mode, whatever the urgency, so a test may
    // alter several values first and then report them as one change.
    void OnValueChanged(Urgency, Controls) override { view->SetParameters(CValueDataList(values), mode); }

    CValueList values = Parameters();
    PreviewMode mode = PreviewMode::Fast;
    // The three controls are null until BuildContent has run.
    CImageVXView* view = nullptr;
    CImageViewZoom* strip = nullptr;
    CImageNavigator* navigator = nullptr;
    // Holds a colour while the pointer is over the picture in pick mode, and is emptied when the
    // pointer leaves.
    std::optional<Color> readout;
    CValueDataList pickPreview;
    int switches = 0;

private:
    // The view comes first because the strip and the navigator are built on a reference to it.
    void BuildContent() override {
        view = &Add<CImageVXView>(m_source, m_filter, values, static_cast<CPickListener&>(*this));
        strip = &Add<CImageViewZoom>(*view);
        navigator = &Add<CImageNavigator>(*view);
    }
    void OnCreate(bool update) override {
        CGenericDialog::OnCreate(update);
        SetSize(660, 360);
        view->SetRect(Rect::At({10, 10}, {403, 303}));
        strip->SetRect(Rect::At({10, 320}, {250, 21}));
        navigator->SetRect(Rect::At({430, 10}, {220, 220}));
        // Plays a first change, so that the view has the initial values and the Fast mode before
        // it is told that the image is ready.
        OnValueChanged(Urgency::Soon, Controls::Keep);
        view->SetImageReady();
    }
    void ShowColorReadout(std::optional<Color> color) override { readout = color; }
    void ShowPickPreview(const CValueDataList& previewed) override { pickPreview = previewed; }
    void OnSwitchedToExpand() override { ++switches; }

    CImageDataProvider& m_source;
    CImageFilter& m_filter;
};

class ImageView : public testing::Test {
protected:
    // The dialog, the driver and the window handle live only as long as this call, so View, Zoom,
    // Offset and the other helpers may be used only from within the script.
    void Drive(const std::function<void(CWindowDriver&)>& script) {
        devhost::Document document = MakeDocument();
        RunHosted(document, {}, [&](abi::FilterRecord& record, CHostSuites& suites) {
            record.displayPixels = devhost::DisplayPixels;
            CImagePSDataProvider source(&record, suites);
            CPreviewDialog dialog(m_preferences, source, m_filter);
            m_dialog = &dialog;
            CWindowDriver::Run([&] { dialog.DoModal(nullptr, L"Preview"); },
                               [&](CWindowDriver& user) {
                                   m_user = &user;
                                   user.WaitForWindow(L"Preview");
                                   m_view = user.OnWindowThread([&] { return View().GetWindow(); });
                                   // The script starts from a settled screen: filtered at the
                                   // default threshold, with no progress box left over the
                                   // picture.
                                   WaitForRed(kFiltered);
                                   script(user);
                               });
            return abi::kNoError;
        });
    }

    CImageVXView& View() const { return *m_dialog->view; }
    float Zoom() {
        return m_user->OnWindowThread([&] { return View().GetZoom(); });
    }
    // Offsets are zero or negative once the picture is larger than the view: {-400, -50} means
    // that 400 columns are hidden at the left and 50 rows at the top.
    Point Offset() {
        return m_user->OnWindowThread([&] { return View().GetViewport().GetScrollOffset(); });
    }
    MaskColor Mask() {
        return m_user->OnWindowThread([&] { return GetMaskColor(m_dialog->values); });
    }
    int RedAt(Point point) { return RedOf(m_user->GetPixel(m_view, point)); }
    // Value and notification go over in one step on the window's thread, so no paint or timer can
    // come between them.
    void Change(FourCCId id, int value) {
        m_user->OnWindowThread([&] {
            m_dialog->values.SetValue(id, value);
            m_dialog->OnValueChanged(Urgency::Soon, Controls::Keep);
        });
    }

    // Every red that the screen shows where the picture lies in the filtered half, less its last pixels.
    std::set<int> GetReds() const {
        const CViewport& viewport = View().GetViewport();
        const Rect half = viewport.GetSecondHalfRect();
        // One pixel less than the zoomed length leaves out the edge, where rounding decides. At 10
        // % the 1600 columns become 159, at 33.3 % they become 531.
        const auto zoomed = [&](int length) {
            return static_cast<int>(length * viewport.GetZoom() / 100) - 1;
        };
        // Keeps the background out of the set when the picture is smaller than the half. At 100 %
        // and offset 0, the 1599 x 1399 pixels are cut to what the half shows.
        const Rect area = Intersection(
            half, Rect::At(half.TopLeft() + viewport.GetScrollOffset(), {zoomed(1600), zoomed(1400)}));

        const UniqueMemoryDc copy(CreateCompatibleDC(nullptr));
        const UniqueBitmap pixels = WinControlDC(copy.get()).CreateDibSection24(area.GetSize());
        // Declared after the bitmap and the DC, so it is destroyed first: a bitmap has to be out
        // of the DC before it can be deleted.
        const CSelectedObject selected(copy.get(), pixels.get());
        const HDC screen = GetDC(m_view);
        BitBlt(copy.get(), 0, 0, area.Width(), area.Height(), screen, area.left, area.top, SRCCOPY);
        ReleaseDC(m_view, screen);

        BITMAP info{};
        GetObjectW(pixels.get(), sizeof info, &info);
        const auto* bytes = static_cast<const BYTE*>(info.bmBits);
        // Rows of a DIB are padded to four bytes: 159 pixels take 477 bytes and a stride of 480.
        const int stride = (3 * area.Width() + 3) / 4 * 4;
        std::set<int> reds;
        // Red is the third byte of a BGR pixel. Whether the rows run up or down does not matter,
        // since only the set of values is kept.
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x) reds.insert(bytes[y * stride + 3 * x + 2]);
        return reds;
    }
    void WaitForRed(int red) {
        // The set must hold this red and nothing else, so a gap, an old tile, a label or the
        // progress box each keep the wait going.
        m_user->WaitUntil("an even red of " + std::to_string(red),
                          [&] { return GetReds() == std::set{red}; });
    }

    CPreferences m_preferences = MakeFormPreferences();
    CStampingFilter m_filter;
    CPreviewDialog* m_dialog = nullptr;
    CWindowDriver* m_user = nullptr;
    HWND m_view = nullptr;
};

// Each of the 20 steps gets a red of its own, from 31 to 50, so a tile left from the step before
// shows up as a second value. The view is centred where four full-size tiles of 600 x 600 meet, as
// gaps would open at their seams.
TEST_F(ImageView, ShowsNoGapAndNoOldTileAtAnyZoom) {
    Drive([&](CWindowDriver& user) {
        int red = 30;
        for (const PreviewMode mode : {PreviewMode::Fast, PreviewMode::Accurate}) {
            for (const float zoom :
                 {10.0F, 17.3F, 25.0F, 33.3F, 50.0F, 66.7F, 99.97F, 100.0F, 137.0F, 800.0F}) {
                user.OnWindowThread([&] {
                    m_dialog->mode = mode;
                    View().SetZoom(zoom);
                    View().CenterOn({600, 600});
                });
                Change(param::kThreshold, ++red);
                WaitForRed(red);
            }
        }
    });
}

TEST_F(ImageView, DraggingPansAndShowsTheUnfilteredPicture) {
    Drive([&](CWindowDriver& user) {
        // The mouse taken away ends the pan, although the pointer is outside and no move of it over the view
        // follows.
        user.MoveTo(m_view, Point{300, 200});
        // A press alone, before any move, is enough to show the unfiltered picture.
        user.Press();
        WaitForRed(kUnfiltered);
        user.MoveTo(m_view, Point{-100, 150});
        user.OnWindowThread([] { ReleaseCapture(); });
        WaitForRed(kFiltered);
        user.Release();
        // The pointer went from (300, 200) to (-100, 150), so the picture moved by (-400, -50),
        // and losing the capture keeps that. The second drag adds the same again.
        EXPECT_EQ(Offset(), (Point{-400, -50}));

        user.MoveTo(m_view, Point{300, 200});
        user.Press();
        WaitForRed(kUnfiltered);
        user.MoveTo(m_view, Point{-100, 150});
        user.Release();
        EXPECT_EQ(Offset(), (Point{-800, -100}));
        WaitForRed(kFiltered);

        user.MoveTo(m_view, Point{300, 200});
        user.Press();
        user.OnWindowThread([] { ReleaseCapture(); });
        WaitForRed(kFiltered);
        user.Release();
    });
}

TEST_F(ImageView, ASplitShowsBeforeAndAfterUnderLabelsThatFade) {
    Drive([&](CWindowDriver& user) {
        // The reds are read in the same call that turns the split on, before a timer can fade the
        // labels.
        const std::set<int> labelled = user.OnWindowThread([&] {
            View().SetSplitMode(SplitMode::SideBySide);
            View().SetScrollOffset({0, 0});
            return GetReds();
        });
        EXPECT_GT(labelled.size(), 1U);
        WaitForRed(kFiltered);
        EXPECT_EQ(RedAt({100, 200}), kUnfiltered);

        user.MoveTo(m_view, Point{100, 200});
        user.Press();
        user.MoveTo(m_view, Point{70, 200});
        EXPECT_EQ(RedAt({300, 200}), kFiltered) << "a drag in the first half keeps the comparison";
        user.Release();
        EXPECT_EQ(Offset(), (Point{-30, 0}));
        // The halves begin at x = 1 and x = 203. With the picture 30 to the left, column 199 lies
        // at 169 in each half and column 200 at 170, so both halves must have panned alike.
        for (const int halfLeft : {1, 203}) {
            EXPECT_EQ(BlueOf(user.GetPixel(m_view, {halfLeft + 169, 200})), BlueOf(kLeftColor));
            EXPECT_EQ(BlueOf(user.GetPixel(m_view, {halfLeft + 170, 200})), BlueOf(kRightColor));
        }
    });
}

TEST_F(ImageView, ModifiersTurnClicksAndTheWheelIntoZooming) {
    Drive([&](CWindowDriver& user) {
        user.KeyDown(VK_CONTROL);
        // A double click is one click.
        user.DoubleClick(m_view, Point{101, 51});
        // Zooming keeps the picture point under the pointer: (101, 51) is (100, 50) within the
        // image area, which doubles to (200, 100), hence an offset of (-100, -50). A second click
        // would have zoomed further.
        EXPECT_EQ(Zoom(), 200);
        EXPECT_EQ(Offset(), (Point{-100, -50}));
        user.Wheel(m_view, -1);
        EXPECT_EQ(Offset(), (Point{-2500, -50}));
        user.KeyUp(VK_CONTROL);
        user.Wheel(m_view, 1);
        // Without Ctrl the wheel scrolls vertically, and the offset stops at 0, the top of the
        // picture.
        EXPECT_EQ(Offset(), (Point{-2500, 0}));

        user.KeyDown(VK_MENU);
        user.Click(m_view);
        EXPECT_EQ(Zoom(), 100);
        user.Wheel(m_view, 1);
        EXPECT_FLOAT_EQ(Zoom(), 120);
    });
}

TEST_F(ImageView, TheStripZooms) {
    Drive([&](CWindowDriver& user) {
        const HWND slider = m_dialog->strip->GetChild(0)->GetWindow();  // its track runs from 10 to 130
        const HWND combo = m_dialog->strip->GetChild(3)->GetWindow();
        user.Click(user.Find(m_dialog->GetWindow(), L"+"));
        EXPECT_EQ(Zoom(), 200);
        user.Drag(slider, {20, 10}, {100, 10});
        // x = 100 is three quarters along the track, and 450 is halfway from 100 to 800, which
        // fits an upper half of the track that covers those zooms evenly.
        EXPECT_EQ(Zoom(), 450);
        user.DoubleClick(slider, Point{30, 10});
        EXPECT_EQ(Zoom(), 100);
        user.Wheel(slider, -1);
        user.Wheel(slider, -1);
        EXPECT_FLOAT_EQ(Zoom(), 96.4F);
        user.Click(user.Find(m_dialog->GetWindow(), L"-"));
        EXPECT_EQ(Zoom(), 50);

        user.Click(combo);
        EXPECT_TRUE(user.GetMenuItems()[3].checked);
        user.ChooseMenuItem(L"Best Fit");
        // The height decides: 1400 rows in 295 pixels give about 21.07 %, less than the width
        // would allow.
        EXPECT_FLOAT_EQ(Zoom(), 295.0F / 14);
        user.Click(combo);
        EXPECT_TRUE(user.GetMenuItems()[0].checked);
        user.ChooseMenuItem(L"400%");
        EXPECT_EQ(Zoom(), 400);
    });
}

TEST_F(ImageView, TheNavigatorPansAndFollows) {
    Drive([&](CWindowDriver& user) {
        // An eighth of the picture lies at (10, 22), and the frame is 50 x 38.
        const HWND navigator = m_dialog->navigator->GetWindow();
        user.Drag(navigator, {20, 30}, {30, 35});
        // The navigator works at an eighth, so a drag by (10, 5) pans by (80, 40).
        EXPECT_EQ(Offset(), (Point{-80, -40}));
        user.Click(navigator, Point{135, 141});
        // The frame is centred on the click: 135 - 10 - 25 = 100 across and 141 - 22 - 19 = 100
        // down, times 8.
        EXPECT_EQ(Offset(), (Point{-800, -800})) << "beside the frame, it jumps";
        user.Click(navigator, Point{4, 4});
        EXPECT_EQ(Offset(), (Point{-800, -800})) << "beside the picture, nothing happens";

        user.OnWindowThread([&] { m_dialog->navigator->CenterOnView(); });
        // The middle of the picture: (1600 - 400) / 2 and (1400 - 300) / 2. The frame then starts
        // at 10 + 600 / 8 = 85, so its red line is still there at 86 and the picture shows from
        // 87.
        EXPECT_EQ(Offset(), (Point{-600, -550}));
        EXPECT_EQ(user.GetPixel(navigator, {86, 110}), RGB(255, 0, 0));
        EXPECT_EQ(user.GetPixel(navigator, {87, 110}), kRightColor);
    });
}

TEST_F(ImageView, PickingPreviewsThenAppliesThenExpands) {
    const Point left{100, 200}, right{300, 200}, top{100, 50};
    const MaskColor defaults{100, 50, 70, 50}, picked{100, 48, 71, 40};
    Drive([&](CWindowDriver& user) {
        user.OnWindowThread([&] { View().SetPickMode(PickMode::Pick); });
        user.MoveTo(m_view, left);
        user.OnWindowThread([&] {
            EXPECT_EQ(m_dialog->readout, kLeftColor);
            EXPECT_EQ(m_dialog->pickPreview.GetValue(param::kMaskLatitude), picked.latitude);
        });
        // The button goes down on the blue band, so the drag picks nothing although it ends on
        // skin. It also leaves the pointer on the left colour for the press that follows.
        user.Drag(m_view, top, left);
        EXPECT_EQ(Mask(), defaults) << "neither hovering nor a drag from a blue changes anything";

        user.Press();
        EXPECT_EQ(Mask(), picked);
        user.MoveTo(m_view, right);
        EXPECT_GT(Mask().latitude, picked.latitude) << "the drag goes on by expanding";
        user.RightClick(m_view, right);
        EXPECT_EQ(Mask(), picked) << "a right click takes the drag back";
        user.Release();
        EXPECT_EQ(user.OnWindowThread([&] { return m_dialog->switches; }), 1);

        user.KeyDown(VK_SPACE);
        // While Space is held, a drag pans by 200 instead of picking.
        user.Drag(m_view, right, left);
        user.KeyUp(VK_SPACE);
        EXPECT_EQ(Offset(), (Point{-200, 0}));
        EXPECT_EQ(Mask(), picked);

        user.MoveTo(m_view, right);
        user.MoveTo(m_dialog->navigator->GetWindow());
        user.WaitUntil("an empty readout", [&] { return !m_dialog->readout; });
    });
}

TEST_F(ImageView, AMatteShowsAtOnceAndMayFillTheBackground) {
    // Set before Drive, because the dialog is built from the preferences there.
    m_preferences.SetValue(pref::kMatchBackgroundToMask, 1);
    Drive([&](CWindowDriver& user) {
        user.OnWindowThread([&] { View().SetZoom(10); });
        WaitForRed(kFiltered);
        // With the jobs stalled, a red of 33 cannot come from a finished tile; it has to be the
        // quick image.
        m_filter.stalled = true;
        // Changed without notice to the view; the next line reports threshold and matte together.
        user.OnWindowThread([&] { m_dialog->values.SetValue(param::kThreshold, 33); });
        Change(param::kMaskMatte, static_cast<int>(MaskMatte::White));
        // At 10 % the picture is 160 x 140 in the middle of the view, from about (121, 81), so
        // this point is inside it and (20, 20) is background.
        EXPECT_EQ(RedAt({130, 100}), 33);
        EXPECT_LT(RedAt({155, 160}), 33) << "under the progress box";
        EXPECT_EQ(user.GetPixel(m_view, {20, 20}), RGB(255, 255, 255));
        m_filter.stalled = false;
        WaitForRed(33);
    });
}

// The box stays up to show 100 % once the tile in view is done while the job of a tile out of view still
// runs, and goes when that ends.
TEST_F(ImageView, TheProgressBoxShowsTheEndOfWhatIsInViewWhileOtherJobsRun) {
    std::atomic<bool> holdsCorner = false;
    std::atomic<bool> isCornerHeld = false;
    // The capture copies the filter's own work before the assignment replaces it, so the wrapper
    // can still stamp the tile.
    m_filter.work = [&, stamp = m_filter.work](CImageTile& tile, const CValueDataList& values) {
        // Matches just the first tile of the full-size level; jobs for other tiles go straight on.
        const bool isCorner = tile.GetOwner().GetScale() == 1 && tile.GetRect().TopLeft() == Point{0, 0};
        while (holdsCorner && isCorner) {
            isCornerHeld = true;
            SleepMs(1);
        }
        stamp(tile, values);
    };
    Drive([&](CWindowDriver& user) {
        // Read on the window's thread, where the conditions run.
        const auto redAt = [&](Point point) {
            const HDC screen = GetDC(m_view);
            const COLORREF color = ::GetPixel(screen, point.x, point.y);
            ReleaseDC(m_view, screen);
            return static_cast<int>(GetRValue(color));
        };
        constexpr Point kUnderTheBox{155, 160};
        holdsCorner = true;
        Change(param::kThreshold, 30);
        // The job must be running before the view scrolls, since a tile that leaves the view
        // before its turn is dropped.
        user.WaitUntil("the corner's job", [&] { return isCornerHeld.load(); });
        // The first tile of the row goes out of view, the second comes in.
        user.OnWindowThread([&] { View().SetScrollOffset({-700, 0}); });
        // Columns 700 to 1100 lie wholly in the second tile. One point away from the box is read,
        // as the box would keep WaitForRed from ever seeing an even red.
        user.WaitUntil("the new picture in view", [&] { return redAt({20, 20}) == 30; });
        EXPECT_LT(RedAt(kUnderTheBox), 30) << "no box at 100 %";

        holdsCorner = false;
        user.WaitUntil("the box to go", [&] { return redAt(kUnderTheBox) == 30; });
    });
}

TEST_F(ImageView, AfterFailedJobsItSaysSoAndCarriesOn) {
    Drive([&](CWindowDriver& user) {
        m_filter.failing = true;
        Change(param::kThreshold, 30);
        // Asks only that the unfiltered red is among those shown, because the notice covers part
        // of the picture.
        user.WaitUntil("the unfiltered picture", [&] { return GetReds().contains(kUnfiltered); });
        EXPECT_LT(RedAt({155, 160}), kUnfiltered) << "under the notice";
        m_filter.failing = false;
        // A new value starts new jobs, which now succeed, and the notice has to be gone for the
        // red to be even.
        Change(param::kThreshold, 31);
        WaitForRed(31);
    });
}

}  // namespace
}  // namespace vx::test
