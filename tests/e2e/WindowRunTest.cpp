// What a run with the main window does to the picture, the stored settings and the host's process.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "e2e/WindowTest.h"
#include "platform/Files.h"
#include "support/HostDocuments.h"
#include "support/ResourceCensus.h"

namespace vx::test {
namespace {

using devhost::Descriptor;
using devhost::Document;
using WindowRun = CWindowTest;

// What the screen shows of a window, without its frame.
class CScreenshot {
public:
    explicit CScreenshot(HWND window) {
        constexpr int kFrame = 3;
        m_size = Rect::At({}, CWindowDriver::GetSize(window)).Inflated(-kFrame, -kFrame).GetSize();
        const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), m_size.width, -m_size.height, 1, 32}};
        void* bits = nullptr;
        m_bitmap.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        m_pixels = static_cast<const RGBQUAD*>(bits);

        const HDC screen = GetDCEx(window, nullptr, DCX_CACHE);  // with its children
        const HDC memory = CreateCompatibleDC(screen);
        SelectObject(memory, m_bitmap.get());
        BitBlt(memory, 0, 0, m_size.width, m_size.height, screen, kFrame, kFrame, SRCCOPY);
        DeleteDC(memory);
        ReleaseDC(window, screen);
    }

    bool IsPartOf(const Document& picture) const {
        for (int y = 0; y + m_size.height <= picture.GetSize().height; ++y)
            for (int x = 0; x + m_size.width <= picture.GetSize().width; ++x)
                if (Matches(picture, {x, y})) return true;
        return false;
    }

    Size GetSize() const { return m_size; }
    RGBQUAD At(Point point) const { return m_pixels[point.y * m_size.width + point.x]; }

    bool operator==(const CScreenshot& other) const {
        return m_size == other.m_size &&
               std::memcmp(m_pixels, other.m_pixels, sizeof(RGBQUAD) * m_size.width * m_size.height) == 0;
    }

private:
    bool Matches(const Document& picture, Point origin) const {
        for (int y = 0; y < m_size.height; ++y) {
            for (int x = 0; x < m_size.width; ++x) {
                const RGBQUAD pixel = m_pixels[y * m_size.width + x];
                const auto at = [&](int channel) {
                    return picture.colors[channel].Get(origin.x + x, origin.y + y);
                };
                if (pixel.rgbRed != at(0) || pixel.rgbGreen != at(1) || pixel.rgbBlue != at(2)) return false;
            }
        }
        return true;
    }

    Size m_size;
    UniqueBitmap m_bitmap;
    const RGBQUAD* m_pixels = nullptr;
};

// The mean of one channel of the middle 200 x 200 pixels of a picture.
double MeanOfMiddle(const Document& picture, int channel) {
    const Point centre{picture.GetSize().width / 2, picture.GetSize().height / 2};
    long sum = 0;
    for (int y = centre.y - 100; y < centre.y + 100; ++y)
        for (int x = centre.x - 100; x < centre.x + 100; ++x) sum += picture.colors[channel].Get(x, y);
    return static_cast<double>(sum) / (200 * 200);
}

// The middle 40 x 40 pixels of the view, at a zoom of 20 %, show the middle of the picture within 1.
bool ShowsMiddleOf(HWND view, const Document& picture) {
    const CScreenshot shown(view);
    const Point centre{shown.GetSize().width / 2, shown.GetSize().height / 2};
    for (int channel = 0; channel < 3; ++channel) {
        double sum = 0;
        for (int y = -20; y < 20; ++y) {
            for (int x = -20; x < 20; ++x) {
                const RGBQUAD pixel = shown.At(centre + Point{x, y});
                sum += channel == 0 ? pixel.rgbRed : channel == 1 ? pixel.rgbGreen : pixel.rgbBlue;
            }
        }
        if (std::abs(sum / (40 * 40) - MeanOfMiddle(picture, channel)) > 1) return false;
    }
    return true;
}

// Looks for a second or so.
bool SeesMoreThreadsThan(int count) {
    for (int look = 0; look < 200; ++look, Sleep(5))
        if (CountThreads() > count) return true;
    return false;
}

// The left half a patch of skin, the right half green. Every other pixel of the skin is redder by 8.
Document MakeSkinBesideGreen(Size size) {
    constexpr int kGreen[] = {60, 170, 70};
    Document document = MakeSkin(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width / 2; ++x)
            document.colors[0].Set(x, y, document.colors[0].Get(x, y) + (x + y) % 2 * 8);
        for (int x = size.width / 2; x < size.width; ++x)
            for (int i = 0; i < 3; ++i) document.colors[i].Set(x, y, kGreen[i]);
    }
    return document;
}

// The chequer of such skin, in nine of ten pairs of neighbours in the left quarter of the view. A picture of
// fewer pixels, drawn larger, does not show it.
bool ShowsEveryPixelOfTheSkin(const CScreenshot& shown) {
    int pairs = 0;
    int unlike = 0;
    for (int y = 0; y < shown.GetSize().height; ++y) {
        for (int x = 0; x + 1 < shown.GetSize().width / 4; ++x, ++pairs)
            unlike += std::abs(shown.At({x, y}).rgbRed - shown.At({x + 1, y}).rgbRed) >= 3;
    }
    return unlike * 10 >= pairs * 9;
}

// What the right quarter of the view shows of a picture whose right half is green.
enum class RightQuarter { White, Green, Mixed };
constexpr const char* kRightQuarterNames[] = {"white", "green", "mixed"};

RightQuarter LookAtRightQuarter(const CScreenshot& shown) {
    bool allWhite = true;
    for (int y = 0; y < shown.GetSize().height; ++y) {
        for (int x = shown.GetSize().width * 3 / 4; x < shown.GetSize().width; ++x) {
            const RGBQUAD pixel = shown.At({x, y});
            if (pixel.rgbGreen > pixel.rgbRed + 50 && pixel.rgbGreen > pixel.rgbBlue + 50)
                return RightQuarter::Green;
            allWhite = allWhite && std::min({pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue}) >= 250;
        }
    }
    return allWhite ? RightQuarter::White : RightQuarter::Mixed;
}

void DragToRightEnd(MainWindow main, std::wstring_view slider) {
    main.user.Drag(main.Find(slider), {140, 10}, {300, 10});
}

TEST_F(WindowRun, OKWritesWhatASilentRunWithTheReturnedValuesWrites) {
    for (const int depth : {8, 16}) {
        SCOPED_TRACE(depth);
        ForgetLastUsed();
        const Document original = MakeSkin({700, 200}, depth);
        Document result = original;
        const devhost::Report report = RunWindow(result, [](MainWindow main) {
            DragToRightEnd(main, L"Medium");
            main.SetSlider(L"Warmth", -7);
            main.PressOK();
        });

        ASSERT_EQ(report.result, abi::kNoError);
        EXPECT_EQ(ReadLastUsed().value().GetValue(param::kMedium), 20);
        EXPECT_EQ(ReadLastUsed().value().GetValue(param::kWarmth), -7);
        EXPECT_TRUE(result == Filtered(original, {.descriptor = report.recorded.value()}));
        EXPECT_FALSE(result == Filtered(original));
    }
}

TEST_F(WindowRun, CancellingChangesNeitherThePictureNorTheSettings) {
    const Document original = MakeSkin({320, 240});
    Filtered(original, {.descriptor = Descriptor{{param::kFine, 3}}});
    const auto readSettings = [] {
        return std::pair(ReadWholeFile(GetSettingsPath() / "LastUsed.xml").value(), ReadPreferences().Save());
    };
    const auto before = readSettings();

    const Script waysOut[] = {
        [](MainWindow main) { main.PressCancel(); },
        [](MainWindow main) { main.user.PressKey(VK_ESCAPE); },
        // The close box closes even while Cancel reads "Reset".
        [](MainWindow main) { main.user.PressKey(VK_F4, {VK_MENU}); },
        // Alt comes up in the window menu, and Cancel must read "Cancel" again.
        [](MainWindow main) {
            main.user.PressKey(VK_SPACE, {VK_MENU});
            main.user.ChooseMenuItem(L"Ma&ximize");
            main.PressCancel();
        },
    };
    for (const Script& leave : waysOut) {
        Document document = original;
        const devhost::Report report = RunWindow(document, [&](MainWindow main) {
            DragToRightEnd(main, L"Fine");
            main.Click(L"Accurate");
            leave(main);
            main.user.WaitForClose(main.window);
        });
        EXPECT_EQ(report.result, abi::kUserCancelled);
        EXPECT_FALSE(report.recorded);
        EXPECT_TRUE(document == original);
        EXPECT_TRUE(readSettings() == before);
    }
}

TEST_F(WindowRun, ThePreviewAtActualSizeShowsThePixelsOfTheFinalRender) {
    // Tiles meet in the middle of this picture, which is the part that shows.
    const Document original = MakeSkin({1100, 1000});
    const Document gentle = Filtered(original, {.descriptor = Descriptor{{param::kBrightness, 4}}});
    const Document strong =
        Filtered(original, {.descriptor = Descriptor{{param::kBrightness, 4}, {param::kMedium, 20}}});
    ForgetLastUsed();

    Document result = original;
    RunWindow(result, [&](MainWindow main) {
        const HWND view = main.GetView();
        const auto waitFor = [&](const char* what, const Document& wanted, const Document& unwanted) {
            main.user.WaitUntil(what, [&] {
                const CScreenshot shown(view);
                return shown.IsPartOf(wanted) && !shown.IsPartOf(unwanted);
            });
        };
        main.user.PressKey('0', {VK_CONTROL, VK_MENU});
        main.SetSlider(L"Brightness", 4);
        waitFor("the first values", gentle, original);

        // The full-size tiles go out of date while a reduced level is shown.
        main.Choose(view, L"25%");
        DragToRightEnd(main, L"Medium");
        main.user.PressKey('0', {VK_CONTROL, VK_MENU});
        waitFor("the second values", strong, gentle);

        main.user.MoveTo(view);
        main.user.Press();
        waitFor("the picture as it was, under the mouse button", original, strong);
        main.user.Release();
        main.PressOK();
    });
    EXPECT_TRUE(result == strong);
}

// Accurate at a small zoom draws quarter-size bitmaps of the full-size tiles. At 100 % the filtered tiles and
// the unfiltered ones under the mouse button show every pixel again.
TEST_F(WindowRun, AfterAccurateAtTheOpeningZoomThePreviewAtActualSizeIsSharpAgain) {
    StorePreference(pref::kPreviewMode, static_cast<int>(PreviewMode::Accurate));
    // It opens at about 20 %. The skin's blotches are squares of 4 pixels, which a quarter-size bitmap would
    // show as they are, were it not for a chequer of single pixels.
    Document original = MakeSkin({2400, 2000});
    for (int y = 0; y < 2000; ++y)
        for (int x = 0; x < 2400; ++x)
            original.colors[0].Set(x, y, original.colors[0].Get(x, y) + (x + y) % 2);
    const Document brighter = Filtered(original, {.descriptor = Descriptor{{param::kBrightness, 4}}});
    ForgetLastUsed();

    ASSERT_GT(MeanOfMiddle(brighter, 0) - MeanOfMiddle(original, 0), 2.5);

    Document result = original;
    RunWindow(result, [&](MainWindow main) {
        const HWND view = main.GetView();
        const auto showsMiddleOf = [&](const Document& picture) { return ShowsMiddleOf(view, picture); };
        // Every pixel of the one, and so not the other.
        const auto showsPartOf = [&](const Document& picture, const Document& other) {
            const CScreenshot shown(view);
            return shown.IsPartOf(picture) && !shown.IsPartOf(other);
        };
        main.SetSlider(L"Brightness", 4);
        main.user.WaitUntil("the brighter picture at the opening zoom",
                            [&] { return showsMiddleOf(brighter); });
        main.user.MoveTo(view);
        main.user.Press();
        main.user.WaitUntil("the picture as it was at the opening zoom",
                            [&] { return showsMiddleOf(original); });
        // Zoomed in with the button held, the picture as it was shows every pixel too.
        main.user.PressKey('0', {VK_CONTROL, VK_MENU});
        main.user.WaitUntil("every pixel of the picture as it was at 100 %, under the mouse button",
                            [&] { return showsPartOf(original, brighter); });
        main.user.Release();

        main.user.WaitUntil("every pixel of the result at 100 %",
                            [&] { return showsPartOf(brighter, original); });
        main.user.MoveTo(view);
        main.user.Press();
        main.user.WaitUntil("every pixel of the picture as it was, under the mouse button",
                            [&] { return showsPartOf(original, brighter); });
        main.user.Release();
        main.PressOK();
    });
    EXPECT_TRUE(result == brighter);
}

// A matte is shown at a level of its own. Taking it off while a frame of it is under way shows the values
// that the switch made, at the full size, and not those of the frame.
TEST_F(WindowRun, TakingTheMatteOffWhileAFrameIsUnderWayShowsTheLatestValues) {
    StorePreference(pref::kPreviewMode, static_cast<int>(PreviewMode::Accurate));
    StorePreference(pref::kThreadCount, 1);            // so that a frame takes a while
    const Document original = MakeSkin({2400, 2000});  // it opens at about 20 %
    const Document brighter = Filtered(original, {.descriptor = Descriptor{{param::kBrightness, 4}}});
    ForgetLastUsed();
    ASSERT_GT(MeanOfMiddle(brighter, 0) - MeanOfMiddle(original, 0), 2.5);

    Document result = original;
    RunWindow(result, [&](MainWindow main) {
        const HWND view = main.GetView();
        main.user.PressKey('W', {VK_CONTROL, VK_SHIFT});
        main.SetSlider(L"Brightness", 4);
        main.user.PressKey('N', {VK_CONTROL, VK_SHIFT});
        main.user.WaitUntil("the brighter picture without the matte",
                            [&] { return ShowsMiddleOf(view, brighter); });
        main.PressOK();
    });
    EXPECT_TRUE(result == brighter);
}

// The matte switched on in the middle of a drag shows at once, before the frame of the drag's values is done.
// That frame, without the matte, must then never be shown: once the green half has turned white, it stays
// white until the view shows every pixel of the skin beside the matte.
TEST_F(WindowRun, TheMatteSwitchedOnDuringADragIsNotFollowedByTheDragsOlderFrame) {
    using Clock = std::chrono::steady_clock;
    struct Case {
        const char* what;
        PreviewMode mode;
    };
    const Case cases[] = {{"Fast Preview", PreviewMode::Fast}, {"Accurate", PreviewMode::Accurate}};
    StorePreference(pref::kThreadCount, 1);  // so that a frame at 100 % takes a while
    const Document original = MakeSkinBesideGreen({2400, 2000});
    const Document filtered = Filtered(original);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StorePreference(pref::kPreviewMode, static_cast<int>(c.mode));
        ForgetLastUsed();
        Document document = original;
        RunWindow(document, [&](MainWindow main) {
            const HWND view = main.GetView();
            main.user.PressKey('0', {VK_CONTROL, VK_MENU});
            main.user.WaitUntil("the filtered picture at 100 %", [&] {
                const CScreenshot shown(view);
                return shown.IsPartOf(filtered) && !shown.IsPartOf(original);
            });
            const HWND slider = main.Find(L"Brightness");
            main.user.MoveTo(slider, Point{150, 10});
            main.user.Press();
            main.user.MoveTo(slider, Point{300, 10});
            main.user.KeyDown(VK_CONTROL);
            main.user.KeyDown(VK_SHIFT);
            main.user.KeyDown('W');
            const Clock::time_point keyDown = Clock::now();
            main.user.KeyUp('W');

            std::string seen;  // each change of the right quarter, with its time after the key went down
            std::optional<RightQuarter> last;
            bool whiteSeen = false;
            bool greenAfterWhite = false;
            main.user.WaitUntil("every pixel of the skin beside the matte", [&] {
                const CScreenshot shown(view);
                const RightQuarter now = LookAtRightQuarter(shown);
                if (now != std::exchange(last, now)) {
                    const auto ms =
                        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - keyDown);
                    seen += std::string(" ") + kRightQuarterNames[static_cast<int>(now)] + " at " +
                            std::to_string(ms.count()) + " ms";
                }
                greenAfterWhite = greenAfterWhite || (whiteSeen && now == RightQuarter::Green);
                whiteSeen = whiteSeen || now == RightQuarter::White;
                return now == RightQuarter::White && ShowsEveryPixelOfTheSkin(shown);
            });
            main.user.KeyUp(VK_SHIFT);
            main.user.KeyUp(VK_CONTROL);
            main.user.Release();
            EXPECT_FALSE(greenAfterWhite) << "the right quarter showed" << seen;
            main.PressCancel();
        });
    }
}

// When the host cannot draw the tiles of a new result, the view shows them as not yet drawn, and not as they
// were before, beside newer ones; a later paint draws them.
TEST_F(WindowRun, ATileThatTheHostCannotDrawShowsAsNotYetDrawn) {
    static std::atomic<bool> displayFails = false;
    static abi::DisplayPixelsProc display = nullptr;
    const auto failingDisplay = [](abi::FilterRecord& record) {
        display = record.displayPixels;
        record.displayPixels = [](const abi::PixelMap* map, const abi::Rect32* source, std::int32_t row,
                                  std::int32_t column, void* dc) {
            return displayFails ? abi::kOutOfMemory : display(map, source, row, column, dc);
        };
    };
    const Document original = MakeSkin({300, 200});  // smaller than the view, which shows it whole
    const Document brighter = Filtered(original, {.descriptor = Descriptor{{param::kBrightness, 20}}});
    ForgetLastUsed();

    Document result = original;
    RunWindow(
        result,
        [&](MainWindow main) {
            const HWND view = main.GetView();
            const auto showsBackground = [&] {
                const CScreenshot shown(view);
                const RGBQUAD middle = shown.At({shown.GetSize().width / 2, shown.GetSize().height / 2});
                const RGBQUAD corner = shown.At({5, 5});
                return std::memcmp(&middle, &corner, sizeof middle) == 0;
            };
            main.user.WaitUntil("the picture", [&] { return !showsBackground(); });
            displayFails = true;
            main.SetSlider(L"Brightness", 20);
            main.user.WaitUntil("the tiles shown as not yet drawn", showsBackground);
            displayFails = false;
            // Zoomed in and out again, the picture is smaller than the view once more.
            main.user.PressKey(VK_OEM_PLUS, {VK_CONTROL});
            main.user.PressKey(VK_OEM_MINUS, {VK_CONTROL});
            main.user.WaitUntil("the picture again", [&] { return !showsBackground(); });
            main.PressOK();
        },
        {.adjustRecord = failingDisplay});
    EXPECT_TRUE(result == brighter);
}

TEST_F(WindowRun, ClosingWhileTilesAreFilteredLeavesNothingBehind) {
    StorePreference(pref::kPreviewMode, static_cast<int>(PreviewMode::Accurate));
    StorePreference(pref::kThreadCount, 2);
    const Document original = MakeSkin({1800, 1300});
    const auto closeWhileFiltering = [&](int key) {
        ForgetLastUsed();
        const int threadsWithScript = CountThreads() + 1;
        Document document = original;
        RunWindow(document, [&](MainWindow main) {
            // On a busy machine the workers may come and go unseen; the next change sets them off again.
            main.user.Click(main.Find(L"Large"), Point{10, 10});
            for (int change = 0; !SeesMoreThreadsThan(threadsWithScript); ++change) {
                ASSERT_LT(change, 20);
                main.user.PressKey(VK_UP);
            }
            main.user.PressKey(key);
            main.user.WaitForClose(main.window);
        });
        EXPECT_EQ(KillThreadTimers(), 0);
        return document;
    };

    EXPECT_TRUE(closeWhileFiltering(VK_ESCAPE) == original);
    // Only now, since the system makes some things once for a process.
    const ResourceCensus resources = ResourceCensus::Take();
    const int threads = CountThreads();

    EXPECT_TRUE(closeWhileFiltering(VK_ESCAPE) == original);
    const Document accepted = closeWhileFiltering(VK_RETURN);
    EXPECT_EQ(CountThreads(), threads);
    EXPECT_EQ(ResourceCensus::Take(), resources);

    const int large = ReadLastUsed().value().GetValue(param::kLarge);
    EXPECT_TRUE(accepted == Filtered(original, {.descriptor = Descriptor{{param::kLarge, large}}}));
}

// Controls are redrawn only when a change concerns them. One that was overlooked changes in a full repaint.
TEST_F(WindowRun, NoControlIsLeftStale) {
    const Script steps[] = {
        [](MainWindow main) {
            main.user.Drag(main.window, {1047, 749}, {1147, 799});
        },
        [](MainWindow main) { main.SetSlider(L"Latitude", 9); },
        [](MainWindow main) { main.user.PressKey('N', {VK_CONTROL}); },
        [](MainWindow main) {
            main.user.PressKey('B', {VK_CONTROL, VK_SHIFT});
        },
        [](MainWindow main) { main.Click(L"Accurate"); },
        [](MainWindow main) { main.Click(L"On"); },
        [](MainWindow main) { main.user.PressKey('Z', {VK_CONTROL}); },
    };
    Accepted([&](MainWindow main) {
        const HWND view = main.GetView();
        for (const Script& step : steps) {
            step(main);
            main.user.OnWindowThread([&] {
                // The preview may rightly be ahead of its last paint.
                InvalidateRect(view, nullptr, FALSE);
                RedrawWindow(main.window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                const CScreenshot before(main.window);
                RedrawWindow(main.window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                EXPECT_TRUE(before == CScreenshot(main.window)) << "step " << &step - steps;
            });
        }
    });
}

TEST_F(WindowRun, TinyAndThinPicturesOpenShowAndRender) {
    for (const Size size : {Size{1, 1}, Size{3, 2500}, Size{2500, 2}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        ForgetLastUsed();
        const Document original = MakeSkin(size);
        Document result = original;
        const devhost::Report report = RunWindow(result, [](MainWindow main) {
            main.Click(L"Pick Mask Color");
            main.user.Click(main.GetView());
            main.user.PressKey('W', {VK_CONTROL, VK_SHIFT});
            main.user.PressKey('V', {VK_CONTROL, VK_MENU});
            main.Choose(main.GetView(), L"10%");
            main.SetSlider(L"Brightness", 9);
            main.PressOK();
        });
        ASSERT_EQ(report.result, abi::kNoError);
        EXPECT_TRUE(result == Filtered(original, {.descriptor = report.recorded.value()}));
    }
}

TEST_F(WindowRun, ANewLayerIsLeftToTheHostAndCanTakeTheMask) {
    const Document original = MakeSkin({320, 240});
    Document document = original;
    const devhost::Report report = RunWindow(document, [](MainWindow main) {
        const HWND transparency = main.Find(L"Create Transparency Mask");
        const HWND warning =
            main.Find(L"Transparency channel is locked or not available for the current layer.");
        EXPECT_FALSE(IsWindowEnabled(transparency));

        main.Click(L"Output Options");
        main.user.ChooseMenuItem(L"New Layer");
        main.user.WaitForClose(warning);
        main.user.Click(transparency);
        main.PressOK();
    });
    EXPECT_TRUE(document == original);
    EXPECT_TRUE(*FindValue(report.recorded.value(), param::kOutput) == devhost::DescriptorValue(1));
    EXPECT_TRUE(ReadLastUsed().value().IsOn(param::kMaskToTransparency));
}

TEST_F(WindowRun, TheWindowComesBackAsOKLeftIt) {
    Accepted([](MainWindow main) {
        EXPECT_EQ(CWindowDriver::GetSize(main.window), (Size{1050, 752}));
        main.user.Drag(main.window, {1047, 749}, {1147, 799});
        main.Click(L"Accurate");
        main.Click(L"Split Preview Window Horizontally");
        main.Click(L"Auto Expand");
    });
    const CPreferences stored = ReadPreferences();
    EXPECT_EQ(stored.GetValueAs<PreviewMode>(pref::kPreviewMode), PreviewMode::Accurate);
    EXPECT_EQ(stored.GetValue(pref::kSplitMode), 1);
    EXPECT_FALSE(stored.IsOn(pref::kAutoExpandMaskPreview));

    Accepted([](MainWindow main) {
        EXPECT_EQ(CWindowDriver::GetSize(main.window), (Size{1150, 802}));
        main.user.OnWindowThread([&] { ShowWindow(main.window, SW_MAXIMIZE); });
    });
    Accepted([](MainWindow main) { EXPECT_TRUE(IsZoomed(main.window)); });
    EXPECT_EQ(ReadPreferences().GetValue(pref::kWindowWidth), 1150);
    EXPECT_EQ(ReadPreferences().GetValue(pref::kSplitMode), 1);
}

TEST_F(WindowRun, HelpSaysWhenTheGuideIsMissing) {
    Accepted([](MainWindow main) {
        main.Click(L"Help");
        EXPECT_EQ(main.user.AnswerMessageBox(IDOK), L"Unable to locate help file");
    });
}

}  // namespace
}  // namespace vx::test
