// The values that the main window's controls, menus and shortcuts lead to.

#include <algorithm>
#include <vector>

#include "e2e/WindowTest.h"
#include "support/HostDocuments.h"

namespace vx::test {
namespace {

using devhost::Descriptor;
using WindowEditing = CWindowTest;
using Numbers = std::vector<int>;
using Texts = std::vector<std::wstring>;

// The numbers come in the order of the ids, so a test can compare them with a plain list.
Numbers Read(const CValueList& values, std::initializer_list<FourCCId> ids) {
    Numbers numbers;
    for (const FourCCId id : ids) numbers.push_back(values.GetValue(id));
    return numbers;
}

// In the order Fine, Medium, Large, Threshold. Threshold starts at 20, so untouched values read 0,
// 0, 0, 20.
Numbers ReadSmoothing(const CValueList& values) {
    return Read(values, {param::kFine, param::kMedium, param::kLarge, param::kThreshold});
}

// In the order hue, saturation, luminance, latitude.
Numbers ReadMaskColor(const CValueList& values) {
    return Read(values,
                {param::kMaskHue, param::kMaskSaturation, param::kMaskLuminance, param::kMaskLatitude});
}

// The first such window is the panel around it.
HWND FindTabs(MainWindow main) {
    return main.Find(L"Preview", 1);
}

// One point for each tab, where its cross is or would be. The tabs are told apart on the screen by their top
// row, which the bar's colour interrupts between them.
std::vector<Point> FindCrosses(MainWindow main) {
    const HWND tabs = FindTabs(main);
    const Size size = CWindowDriver::GetSize(tabs);
    const int top = size.height - 21;
    // The leftmost pixel of the row has to belong to the bar, since whatever differs from its
    // colour counts as a tab.
    const COLORREF bar = main.user.GetPixel(tabs, {0, top});
    // A window paints on its own thread, so the row cannot be repainted by it halfway through the
    // scan. The device context also has to be released on the thread that got it.
    return main.user.OnWindowThread([&] {
        std::vector<Point> crosses;
        const HDC dc = GetDC(tabs);
        // The scan goes one step past the last pixel, where onTab is false, so that a tab touching
        // the right edge is closed too. A tab over the pixels 4 to 83 sets left to 4 and gives a
        // cross at 76 when x reaches 84.
        for (int x = 0, left = -1; x <= size.width; ++x) {
            const bool onTab = x < size.width && GetPixel(dc, x, top) != bar;
            if (onTab && left < 0) left = x;
            if (!onTab && left >= 0) {
                crosses.push_back({x - 8, size.height - 10});
                left = -1;
            }
        }
        ReleaseDC(tabs, dc);
        return crosses;
    });
}

// The items of the open menu for which `wanted` holds. Closes the menu.
Texts TakeMenuItems(MainWindow main, const std::function<bool(const MenuItem&)>& wanted) {
    Texts texts;
    for (const MenuItem& item : main.user.GetMenuItems())
        if (!item.text.empty() && wanted(item)) texts.push_back(item.text);
    // Escape closes the innermost menu only. With a submenu open, a second call therefore reads
    // the menu it belongs to.
    main.user.PressKey(VK_ESCAPE);
    return texts;
}

// The texts come in the order of the menu, whatever the order in which they were ticked. Tests
// that look at the last one rely on this.
Texts GetTicked(MainWindow main) {
    main.user.RightClick(main.GetView());
    return TakeMenuItems(main, &MenuItem::checked);
}

// Works on whatever has a menu of its own: a slider, the tabs or the view.
Texts GetGreyed(MainWindow main, HWND control) {
    main.user.RightClick(control);
    return TakeMenuItems(main, std::not_fn(&MenuItem::enabled));
}

// Three steps are undone by shortcut, menu and button, one way each. The further Ctrl+Z finds
// nothing to undo and must not disturb the redo steps. Two redos then bring back Fine and Medium
// but not Large, which gives 5, 5, 0.
TEST_F(WindowEditing, UndoAndRedoWalkTheStepsButSpareTheOutput) {
    const CValueList values = Accepted([](MainWindow main) {
        const HWND fine = main.Find(L"Fine");
        EXPECT_EQ(GetGreyed(main, fine), (Texts{L"Undo", L"Redo"}));
        for (const wchar_t* slider : {L"Fine", L"Medium", L"Large"}) {
            main.SetSlider(slider, 5);
            // Closes the step, so that each slider takes an undo of its own.
            main.EndHistoryStep();
        }
        // Chosen after the last slider, so an undo that covered the output would take it back
        // first.
        main.Click(L"Output Options");
        main.user.ChooseMenuItem(L"New Document");

        main.user.PressKey('Z', {VK_CONTROL});
        main.Choose(fine, L"Undo");
        main.Click(L"Undo");
        EXPECT_EQ(GetGreyed(main, fine), Texts{L"Undo"});
        main.user.PressKey('Z', {VK_CONTROL});
        main.user.PressKey('Y', {VK_CONTROL});
        main.Click(L"Redo");
    });
    EXPECT_EQ(ReadSmoothing(values), (Numbers{5, 5, 0, 20}));
    EXPECT_EQ(values.GetValueAs<OutputTarget>(param::kOutput), OutputTarget::NewDocument);
}

TEST_F(WindowEditing, APresetSetsItsOwnValuesOnlyAndIsOneStep) {
    // Clicks the box by the name it shows, so it works only while Default is the current preset.
    // The wait at the end keeps later keys from going to the list.
    const auto stepThroughPresets = [](MainWindow main, int steps) {
        main.Click(L"Default");
        const HWND list = main.user.WaitForPopup(main.window);
        for (int i = 0; i < steps; ++i) main.user.PressKey(VK_DOWN);
        main.user.PressKey(VK_RETURN);
        main.user.WaitForClose(list);
    };
    // One Ctrl+Z has to bring back both the values and the name of the preset.
    const CValueList undone = Accepted([&](MainWindow main) {
        stepThroughPresets(main, 1);
        main.Find(L"Smoothing: Normal");
        main.user.PressKey('Z', {VK_CONTROL});
        main.Find(L"Default");
    });
    EXPECT_EQ(ReadSmoothing(undone), (Numbers{0, 0, 0, 20}));

    const CValueList values = Accepted([&](MainWindow main) {
        // Tint is not among the values of the preset, so it has to survive the choice.
        main.SetSlider(L"Tint", 3);
        stepThroughPresets(main, 3);
    });
    EXPECT_EQ(ReadSmoothing(values), (Numbers{10, 16, 20, 28}));
    EXPECT_EQ(values.GetValue(param::kTint), 3);
    // The next window starts from the values last used and has to show the name that goes with
    // them.
    Accepted([](MainWindow main) { main.Find(L"Smoothing: High"); });
}

TEST_F(WindowEditing, APickCentresTheMaskOnASkinColourAndOnNoOther) {
    // Green around a middle of (200, 150, 100), whose hue, saturation and lightness are 21, 120 and 150 of
    // 256.
    auto picture = devhost::Document::Blank(devhost::ColorModel::Rgb, {300, 300}, 8);
    // Only the green channel is filled, for the surroundings. The loops then overwrite all three
    // channels in the middle square with 200, 150 and 100.
    picture.colors[1] = devhost::CChannel({300, 300}, 8, 200);
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 200; ++x)
            for (int i = 0; i < 3; ++i) picture.colors[i].Set(x, y, 200 - 50 * i);

    RunWindow(picture, [](MainWindow main) {
        const HWND view = main.GetView();
        main.Click(L"Pick Mask Color");
        // This point lies on the green. A refused pick leaves the tool on, so the user can try
        // again at once.
        main.user.Click(view, Point{50, 300});
        main.Find(L"Not a skin color");
        EXPECT_EQ(GetTicked(main).back(), L"Pick Mask Color");

        // Moving is enough to show the hue under the pointer. The same 130 is stored as the mask's
        // hue after the click.
        main.user.MoveTo(view);
        main.Find(L"130 (29.6º)");
        main.user.Click(view);
        // A pick that succeeds hands over to the tool that widens the range.
        EXPECT_EQ(GetTicked(main).back(), L"Expand Mask Color");
        main.PressOK();
    });
    // RunWindow is used here without Accepted, so the values are read from what OK stored.
    const CValueList values = ReadLastUsed().value();
    EXPECT_EQ(ReadMaskColor(values), (Numbers{130, 53, 66, 40}));
    EXPECT_EQ(values.GetValueAs<MaskStatus>(param::kMaskStatus), MaskStatus::Custom);
}

TEST_F(WindowEditing, AutoAndResetBringTheAutomaticMaskBack) {
    // An untouched run supplies the colour that the module finds by itself, as the measure for
    // both ways back.
    const Numbers automatic = ReadMaskColor(Accepted([](MainWindow) {}));
    const Script waysBack[] = {
        [](MainWindow main) {
            main.Click(L"Mask");
            main.user.ChooseMenuItem(L"Auto");
            // Sets by hand the 3 that Reset restores in the other case, so that both can share the
            // checks below.
            main.SetSlider(L"Fine", 3);
        },
        [](MainWindow main) {
            // Holding Alt turns Cancel into Reset, and letting go turns it back.
            main.user.KeyDown(VK_MENU);
            main.Click(L"Reset");
            main.user.KeyUp(VK_MENU);
            main.Find(L"Cancel");
        },
    };
    for (const Script& goBack : waysBack) {
        // Otherwise the values accepted in the previous run could carry over into this one.
        ForgetLastUsed();
        const auto script = [&](MainWindow main) {
            main.SetSlider(L"Hue", 7);
            main.SetSlider(L"Fine", 9);
            goBack(main);
        };
        // The run starts with Fine at 3 instead of 0, which shows that Reset goes back to the
        // values the window opened with and not to the defaults.
        const CValueList values = Accepted(script, {.descriptor = Descriptor{{param::kFine, 3}}});
        EXPECT_EQ(ReadMaskColor(values), automatic);
        EXPECT_EQ(values.GetValueAs<MaskStatus>(param::kMaskStatus), MaskStatus::Auto);
        EXPECT_EQ(values.GetValue(param::kFine), 3);
    }
}

TEST_F(WindowEditing, TheSwitchesGreyTheirGroupsAndEndPicking) {
    const CValueList values = Accepted([](MainWindow main) {
        const auto isEnabled = [&](const wchar_t* text) { return IsWindowEnabled(main.Find(text)) != FALSE; };
        main.user.PressKey('B', {VK_CONTROL, VK_SHIFT});
        main.Click(L"Expand Mask Color");
        // Kept as a handle, so that the later clicks reach the same switch whatever its text is by
        // then. The second switch is clicked first, while counting by text still finds both.
        const HWND maskSwitch = main.Find(L"On", 0);
        main.Click(L"On", 1);
        main.user.Click(maskSwitch);

        // Coming back from a message box enables the whole window, and must not undo this.
        main.Click(L"Help");
        main.user.AnswerMessageBox(IDOK);
        for (const wchar_t* text :
             {L"Hue", L"Feathering", L"Mask", L"White", L"Pick Mask Color", L"Contrast"})
            EXPECT_FALSE(isEnabled(text)) << text;
        // The group's own checkbox stays usable while the mask is switched off.
        EXPECT_TRUE(isEnabled(L"Use Mask"));

        main.user.Click(maskSwitch);
        EXPECT_TRUE(isEnabled(L"Hue"));
        // The last tick is the matte and no longer Expand Mask Color, so switching the mask off
        // has ended the picking and switching it on does not resume it.
        EXPECT_EQ(GetTicked(main).back(), L"Mask: Black Matte");
    });
    EXPECT_EQ(Read(values, {param::kApplyMask, param::kMaskMatte, param::kEnhancements}), (Numbers{1, 2, 0}));
}

TEST_F(WindowEditing, EachTabKeepsItsOwnValuesAndHistory) {
    // A new tab starts as a copy of the current one, so the three hold 1, 0, 0, then 1, 2, 0, then
    // 1, 2, 3. The third is current at the end, and accepting returns the values of the current
    // tab.
    const auto makeThreeTabs = [](MainWindow main) {
        main.SetSlider(L"Fine", 1);
        main.EndHistoryStep();
        main.user.PressKey('N', {VK_CONTROL});
        main.SetSlider(L"Medium", 2);
        main.EndHistoryStep();
        main.Click(L"Add Preview");
        main.SetSlider(L"Large", 3);
    };
    const struct {
        Script then;
        Numbers expected;
    } cases[] = {
        {[](MainWindow main) {
             // Near the left end of the bar, on the first tab.
             main.user.Click(FindTabs(main), Point{30, 15});
         },
         {1, 0, 0, 20}},
        {[](MainWindow main) {
             // Goes one tab back, undoes a step there and returns. The third tab must keep its
             // Medium of 2, although the second has lost its own.
             main.user.PressKey(VK_OEM_4, {VK_MENU});
             main.user.PressKey('Z', {VK_CONTROL});
             main.user.PressKey(VK_OEM_6, {VK_MENU});
         },
         {1, 2, 3, 20}},
        {[](MainWindow main) { main.Choose(FindTabs(main), L"Close Preview"); }, {1, 2, 0, 20}},
        {[](MainWindow main) {
             // The third tab slides under the second click, and stays.
             main.user.DoubleClick(FindTabs(main), FindCrosses(main).at(1));
             EXPECT_EQ(FindCrosses(main).size(), 2U);
         },
         {1, 2, 3, 20}},
        {[](MainWindow main) {
             main.Choose(FindTabs(main), L"Close Other Previews");
             // With a single tab left, the commands that need a second one are greyed as well.
             EXPECT_EQ(GetGreyed(main, FindTabs(main)).size(), 6U);
         },
         {1, 2, 3, 20}},
    };
    for (const auto& c : cases) {
        ForgetLastUsed();
        const CValueList values = Accepted([&](MainWindow main) {
            makeThreeTabs(main);
            c.then(main);
        });
        EXPECT_EQ(ReadSmoothing(values), c.expected) << "case " << &c - cases;
    }
}

// Five tabs in steps of 4 around a Threshold of 20 hold 12, 16, 20, 24 and 28. The middle one is
// current at first. With Alt held, the comma goes to the first tab, the opening bracket one back
// and the full stop to the last.
TEST_F(WindowEditing, BracketingSpreadsAValueOverTabs) {
    const struct {
        int key;
        int expected;
    } cases[] = {{0, 20}, {VK_OEM_COMMA, 12}, {VK_OEM_4, 16}, {VK_OEM_PERIOD, 28}};
    for (const auto& c : cases) {
        ForgetLastUsed();
        const CValueList values = Accepted([&](MainWindow main) {
            main.user.PressKey('N', {VK_CONTROL});  // is replaced
            main.Choose(main.Find(L"Threshold"), L"Bracketing");
            main.user.ChooseMenuItem(L"5 Preview / Step: 4");
            if (c.key != 0) main.user.PressKey(c.key, {VK_MENU});
        });
        EXPECT_EQ(ReadSmoothing(values), (Numbers{0, 0, 0, c.expected}));
    }
}

TEST_F(WindowEditing, BracketingFromTheDialogStopsAtAHundredTabs) {
    // The dialog takes its fields from the preferences, so the script needs to press nothing but
    // OK.
    StorePreference(pref::kBracketingParameter, param::kWarmth);
    StorePreference(pref::kBracketingPreviews, 5);
    StorePreference(pref::kBracketingStep, 4);
    StorePreference(pref::kBracketingReplace, false);
    const CValueList values = Accepted([](MainWindow main) {
        // Returns the text of the message box that follows, which tells the two refusals apart.
        const auto bracket = [&] {
            main.Click(L"Bracketing");
            main.user.Click(main.user.Find(main.user.WaitForWindow(L"Parameter Bracketing"), L"OK"));
            return main.user.AnswerMessageBox(IDOK);
        };
        main.user.KeyDown(VK_CONTROL);
        // One tab is there from the start and 98 more are added, which makes 99 and leaves room
        // for one.
        for (int tabs = 1; tabs < 99; ++tabs) main.user.PressKey('N');
        main.user.KeyUp(VK_CONTROL);

        // The series fills the last place and drops the rest. The second attempt finds no room at
        // all and gets the other message.
        EXPECT_TRUE(bracket().starts_with(L"Not all previews were created."));
        EXPECT_FALSE(IsWindowEnabled(main.Find(L"Add Preview")));
        EXPECT_TRUE(bracket().starts_with(L"You have reached the maximum number of previews."));
        main.user.PressKey(VK_OEM_4, {VK_MENU});
    });
    // One tab back from the current one stands the value one step of 4 below zero.
    EXPECT_EQ(values.GetValue(param::kWarmth), -4);
}

TEST_F(WindowEditing, TheMenusOfTheSlidersSuitTheirRanges) {
    const CValueList values = Accepted([](MainWindow main) {
        main.Choose(main.Find(L"Fine"), L"Increase by 10 (+10)");
        main.Choose(main.Find(L"Opacity"), L"Decrease by 10 (-10%)");
        main.Choose(main.Find(L"Fuzziness"), L"Set to zero (0)");

        const auto all = [](const MenuItem&) { return true; };
        // The first reading lists the submenu and closes it, the second lists the slider's own
        // menu. That one must not offer zero for Softness.
        main.Choose(main.Find(L"Softness"), L"Bracketing");
        const Texts series = TakeMenuItems(main, all);
        EXPECT_EQ(series.size(), 10U);
        EXPECT_EQ(series.back(), L"7 Preview / Step: 4");
        EXPECT_EQ(std::ranges::count(TakeMenuItems(main, all), L"Set to zero (0)"), 0);

        // Opacity goes from 100 to 90 by the menu above. The series in steps of 25 then begins at
        // 65, which is the tab that Alt and the comma select.
        main.Choose(main.Find(L"Opacity"), L"Bracketing");
        main.user.ChooseMenuItem(L"3 Preview / Step: 25%");
        main.user.PressKey(VK_OEM_COMMA, {VK_MENU});
    });
    EXPECT_EQ(Read(values, {param::kFine, param::kMaskOpacity, param::kMaskFuzziness}), (Numbers{10, 65, 0}));
}

TEST_F(WindowEditing, TheShortcutsOfTheViewDoWhatItsMenuSays) {
    Accepted([](MainWindow main) {
        // One entry is ticked for the zoom, one for the split and one for the mask, in the order
        // of the menu.
        EXPECT_EQ(GetTicked(main), (Texts{L"Best Fit", L"Full Window", L"Mask: None"}));
        main.user.PressKey('0', {VK_CONTROL, VK_MENU});
        main.user.PressKey(VK_OEM_PLUS, {VK_CONTROL});
        main.user.PressKey('H', {VK_CONTROL, VK_MENU});
        main.user.PressKey('W', {VK_CONTROL, VK_SHIFT});
        EXPECT_EQ(GetTicked(main), (Texts{L"200%", L"Split Horizontally", L"Mask: White Matte"}));

        main.user.PressKey(VK_SUBTRACT, {VK_CONTROL});
        main.user.PressKey('0', {VK_CONTROL, VK_SHIFT});
        main.user.PressKey('V', {VK_CONTROL, VK_MENU});
        main.user.PressKey('N', {VK_CONTROL, VK_SHIFT});
        EXPECT_EQ(GetTicked(main), (Texts{L"100%", L"Split Vertically", L"Mask: None"}));

        // 800% and 10% are the ends of the zoom range. At each of them the one command that would
        // go further is greyed and the other stays enabled.
        main.Choose(main.GetView(), L"800%");
        EXPECT_EQ(GetGreyed(main, main.GetView()), Texts{L"Zoom In"});
        main.Choose(main.GetView(), L"10%");
        EXPECT_EQ(GetGreyed(main, main.GetView()), Texts{L"Zoom Out"});
        // Back to the state the window opened with, this time by shortcuts.
        main.user.PressKey('F', {VK_CONTROL, VK_MENU});
        main.user.PressKey('0', {VK_CONTROL});
        EXPECT_EQ(GetTicked(main), (Texts{L"Best Fit", L"Full Window", L"Mask: None"}));
    });
}

}  // namespace
}  // namespace vx::test
