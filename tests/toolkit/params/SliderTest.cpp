/*
 * Drives slider controls in a test form with simulated mouse, keyboard and clipboard input, and
 * checks which value each gesture leaves and how often a change is reported. The fixture owns a
 * list of two values, and its form builds one slider for each; values and counters are read on the
 * window thread. Steps within a test build on each other, so an expected number often depends on
 * the lines above it. The last test derives its own slider class to record the change
 * notifications.
 */
#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "support/TestForm.h"
#include "toolkit/controls/GenericSlider.h"
#include "toolkit/params/ParameterFactories.h"

namespace vx::test {
namespace {

// Two sliders whose bars run from x = 80 to x = 180, with the number field from 187 to 227.
class FilterSlider : public testing::Test {
protected:
    // The values must be in the list before Build runs, because Build uses the sliders for ids 1
    // and 2 without a null check.
    FilterSlider() {
        m_values.Add(CValue({.id = 1, .label = L"Amount", .min = 0, .max = 100, .initial = 45}));
        m_values.Add(CValue({.id = 2, .label = L"Warmth", .min = -20, .max = 20, .initial = 12}));
    }

    void Build(CFilterParamGroup& frame) {
        for (const FourCCId id : {1, 2})
            AddParameterSlider(frame, kDefinitionLabel, id, SliderUnit::None, m_values)
                ->SetWidth(246)
                .SetHorzAlign(Align::Start);
        // No value has the id 3, so the factory gives null instead of a slider.
        EXPECT_EQ(AddParameterSlider(frame, kDefinitionLabel, 3, SliderUnit::None, m_values), nullptr);
    }
    int Amount(CWindowDriver& user) {
        return user.OnWindowThread([&] { return m_values.GetValue(1); });
    }
    int Warmth(CWindowDriver& user) {
        return user.OnWindowThread([&] { return m_values.GetValue(2); });
    }
    // Reads and zeroes the counter in one step, so a call tells only of the reports since the one
    // before.
    int Reports(CWindowDriver& user) {
        return user.OnWindowThread([&] { return std::exchange(m_form.reports, 0); });
    }

    CValueList m_values;
    CPreferences m_preferences = MakeFormPreferences();
    // Declared last because it is constructed from m_preferences and its callback works on
    // m_values; both must outlive it.
    CTestForm m_form{m_preferences, [this](CFilterParamGroup& frame) { Build(frame); }};
};

TEST_F(FilterSlider, FollowsTheMouse) {
    m_form.Drive([&](CWindowDriver& user) {
        const HWND slider = user.Find(m_form.GetWindow(), L"Amount");
        // One unit is one pixel here, so at 45 the thumb is centred on x = 125, and 128 lies on
        // it.
        user.Click(slider, Point{128, 10});
        EXPECT_EQ(Amount(user), 45) << "a press on the thumb keeps the value";
        EXPECT_EQ(Reports(user), 0);
        // 20 pixels to the right add 20 to 45; had the thumb jumped to the pointer, the result
        // would be 68.
        user.Drag(slider, {128, 10}, {148, 10});
        EXPECT_EQ(Amount(user), 65) << "and a drag keeps the offset";
        EXPECT_GT(Reports(user), 0);
        user.Click(slider, Point{150, 10});
        EXPECT_EQ(Amount(user), 70) << "beside the thumb, it jumps";
        user.Click(slider, Point{76, 10});
        EXPECT_EQ(Amount(user), 0) << "half a thumb beyond the end still counts";
        user.Drag(slider, {100, 10}, {300, 60});
        EXPECT_EQ(Amount(user), 100) << "the drag goes on outside the window";
        user.Drag(slider, {20, 10}, {120, 10});
        EXPECT_EQ(Amount(user), 100) << "a drag from the caption moves nothing";
        // Drops the reports of the earlier gestures, so that the double click is counted alone.
        Reports(user);
        // A double click on the caption sets 0, not the initial 45, and its two presses make a
        // single report.
        user.DoubleClick(slider, Point{20, 10});
        EXPECT_EQ(Amount(user), 0);
        EXPECT_EQ(Reports(user), 1);
    });
}

TEST_F(FilterSlider, StepsByKeysAndWheelOnlyWithTheFocus) {
    m_form.Drive([&](CWindowDriver& user) {
        const HWND amount = user.Find(m_form.GetWindow(), L"Amount");
        // A click on the caption gives the slider the focus without changing its value.
        user.Click(amount, Point{20, 10});
        user.PressKey(VK_UP);
        user.PressKey(VK_DOWN, {VK_SHIFT});
        user.Wheel(amount, 1);
        // 45, plus 1 for the key, minus 10 for the key with Shift, plus 1 for the wheel, makes 37.
        EXPECT_EQ(Amount(user), 37);
        EXPECT_EQ(Reports(user), 3);

        user.PressKey(VK_TAB);
        // The wheel turns over Amount, but Warmth has the focus and goes from 12 to 11.
        user.Wheel(amount, -1);
        EXPECT_EQ(Amount(user), 37);
        EXPECT_EQ(Warmth(user), 11);
        // 11 + 10 would be 21, so the step stops at the maximum of 20.
        user.PressKey(VK_UP, {VK_SHIFT});
        EXPECT_EQ(Warmth(user), 20);
    });
}

TEST_F(FilterSlider, TakesTypingAndTheClipboard) {
    m_form.Drive([&](CWindowDriver& user) {
        const HWND amount = user.Find(m_form.GetWindow(), L"Amount");
        user.Click(amount, Point{226, 10});
        user.PressKey('6');
        EXPECT_EQ(Amount(user), 45) << "456 is out of range";
        EXPECT_EQ(Reports(user), 0);
        // The refused 6 never entered the text: Backspace leaves 4, and the 8 makes 48. Had it
        // stayed, 458 would be refused too and the value would still be 45.
        user.PressKey(VK_BACK);
        user.PressKey(VK_NUMPAD8);
        EXPECT_EQ(Amount(user), 48);

        // Dragging leftwards selects the whole number; cutting it leaves an empty field, which
        // counts as 0.
        user.Drag(amount, {226, 10}, {190, 10});
        user.PressKey('X', {VK_CONTROL});
        EXPECT_EQ(Amount(user), 0);
        EXPECT_EQ(user.OnWindowThread(GetClipboardText), L"48");
        ASSERT_TRUE(user.OnWindowThread([] { return SetClipboardText(L"17\r\n"); }));

        user.PressKey(VK_TAB);
        // Selects the old 12, so that the paste replaces it; the line break after the 17 is
        // dropped.
        user.PressKey(VK_END, {VK_SHIFT});
        user.PressKey('V', {VK_CONTROL});
        EXPECT_EQ(Warmth(user), 17);
        // The sign keys change the sign of the number even though the caret stands behind it after
        // the paste.
        user.PressKey(VK_OEM_MINUS);
        EXPECT_EQ(Warmth(user), -17);
        user.PressKey(VK_OEM_PLUS);
        EXPECT_EQ(Warmth(user), -17) << "without Shift that key is \"=\"";
        user.PressKey(VK_OEM_PLUS, {VK_SHIFT});
        EXPECT_EQ(Warmth(user), 17);

        // With Ctrl these keys leave the number alone and reach the form, which logs them. Ctrl+X
        // and Ctrl+V are absent from that log because the field used them.
        user.PressKey(VK_OEM_MINUS, {VK_CONTROL});
        user.PressKey('0', {VK_CONTROL});
        EXPECT_EQ(Warmth(user), 17);
    });
    EXPECT_EQ(m_form.ctrlShortcuts, (std::vector<int>{VK_OEM_MINUS, '0'}));
}

// The caret, found as what blinks: the pixels of the number field that change between two looks.
std::vector<Point> FindCaret(CWindowDriver& user, HWND slider) {
    const Size size = CWindowDriver::GetSize(slider);
    const auto look = [&] {  // on the window thread
        // Finishes pending painting first, so that GetPixel does not read an outdated field.
        UpdateWindow(slider);
        std::vector<COLORREF> pixels;
        const HDC dc = GetDC(slider);
        for (int y = 0; y < size.height; ++y)
            for (int x = 187; x < 227; ++x) pixels.push_back(GetPixel(dc, x, y));
        ReleaseDC(slider, dc);
        return pixels;
    };
    const std::vector<COLORREF> first = user.OnWindowThread(look);
    std::vector<COLORREF> second;
    // The assignment keeps the look that differed, for the comparison below.
    user.WaitUntil("the caret blinks", [&] { return (second = look()) != first; });
    std::vector<Point> caret;
    // A row holds 40 pixels, so index 85 is x = 187 + 5, y = 2.
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i])
            caret.push_back({187 + static_cast<int>(i % 40), static_cast<int>(i / 40)});
    return caret;
}

// The field is 20 high; while editing its text keeps 2 pixels from each side, and the caret at the end of it
// stands just left of that edge.
TEST_F(FilterSlider, EditsItsNumberTwoPixelsInsideTheField) {
    m_form.Drive([&](CWindowDriver& user) {
        const HWND amount = user.Find(m_form.GetWindow(), L"Amount");
        user.Click(amount, Point{226, 10});
        // The text's edge is at 227 - 2 = 225, so the caret fills column 224 in rows 2 to 17. The
        // points run downwards, the order in which FindCaret collects them.
        std::vector<Point> line;
        for (int y = 2; y <= 17; ++y) line.push_back({227 - 3, y});
        EXPECT_EQ(FindCaret(user, amount), line);
    });
}

TEST(GenericSlider, TellsItsSubclassOfTheUsersChangesOnly) {
    struct CSizeSlider : CGenericSlider {
        CSizeSlider(CGenericControl* parent, std::vector<int>& log)
            : CGenericSlider(parent, L"Size", 52), heard(log) {}
        void OnValueChanged(int value) override { heard.push_back(value); }
        std::vector<int>& heard;
    };
    std::vector<int> heard;
    CPreferences preferences = MakeFormPreferences();
    CTestForm form(preferences, [&](CFilterParamGroup& frame) {
        auto& slider = frame.Add<CSizeSlider>(heard);
        slider.SetRange(100, 300);
        slider.SetValue(120);
        slider.SetPreferredSize(160, 24).SetHorzAlign(Align::Start).SetTooltip(L"Size");
    });
    form.Drive([&](CWindowDriver& user) {
        const HWND slider = user.Find(form.GetWindow(), L"Size");  // its bar runs from 52 to 152
        // 200 units lie on 100 pixels, so x = 102, 50 pixels in, gives 100 + 50 * 2 = 200.
        user.MoveTo(slider, Point{102, 12});
        user.Press();
        // Beyond the bar's end at 152, so the value stops at 300.
        user.MoveTo(slider, Point{200, 12});
        user.Release();
    });
    // The 120 is missing because SetValue called from code is not reported, and the release does
    // not repeat the 300.
    EXPECT_EQ(heard, (std::vector{200, 300}));
}

}  // namespace
}  // namespace vx::test
